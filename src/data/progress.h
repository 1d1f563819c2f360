#pragma once

#include <QString>

#include <chrono>
#include <functional>

namespace zemra {

// How long work says what it is at. It may be told of every row: a text is made only a few times a second.
class Progress {
public:
    Progress() = default;
    explicit Progress(std::function<void(const QString&)> show) : show_(std::move(show)) {}

    // progress.report([&] { return "Result Processing Seat No :- " + student.seatno.str(); });
    template <class MakeText>
    void report(MakeText makeText) const {
        if (show_ && std::chrono::steady_clock::now() >= due_)
            say(makeText());
    }

    // A new stage of the work, shown at once.
    void say(const QString& text) const {
        if (show_)
            show_(text);
        due_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    }

private:
    std::function<void(const QString&)> show_;
    mutable std::chrono::steady_clock::time_point due_;
};

} // namespace zemra
