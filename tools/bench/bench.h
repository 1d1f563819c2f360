#pragma once

#include "support/clerk.h"

#include <optional>

namespace zemra::bench {

using test::Clerk;

// What an operation may take on the state board.
struct Limit {
    double seconds = 0; // none if 0
    double timesBare = 0;
    double bareSeconds = 0;
};

inline Limit seconds(double limit) {
    return {.seconds = limit};
}

// So many times the bare input and output of the same bytes.
inline Limit timesBare(double factor, double bareSeconds) {
    return {.timesBare = factor, .bareSeconds = bareSeconds};
}

struct Measurement {
    QString operation;
    Limit limit;
    double seconds = 0;
    int megabytes = 0; // the process's most, mapped files apart
};

// One pass over the operations, on a board of one size. Its disk is the real one, syncs included.
class Run {
public:
    explicit Run(int students) : size(sample::Size::stateBoard(students)) {}

    // A head office whose examination has come this far. It is the caller's own, to change at will.
    std::unique_ptr<test::TestOffice> board(sample::Stage stage) const;
    // An office with empty tables.
    static std::unique_ptr<test::TestOffice> emptyOffice();

    void time(const QString& operation, Limit limit, const std::function<void()>& work);

    // Seconds to read these files, and to write and sync so many bytes, with nothing else done.
    static double bareRead(const QStringList& paths);
    static double bareWrite(int64_t bytes);

    const sample::Size size;
    std::vector<Measurement> measurements;
};

// Each is in the file of its name.
void tables(Run& run);
void program(Run& run);
void numbers(Run& run);
void marks(Run& run);
void enrolment(Run& run);
void offices(Run& run);
void exchange(Run& run);
void results(Run& run);
void documents(Run& run);
void masters(Run& run);

} // namespace zemra::bench
