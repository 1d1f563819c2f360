#pragma once

#include "ui/code_box.h"

namespace zemra::masters {

// The district box of the lists, which takes one character more than a code has.
inline ui::CodeKind districtFilter() {
    return ui::districtCode().upTo(3).saying("District Code Not Found .....");
}

} // namespace zemra::masters
