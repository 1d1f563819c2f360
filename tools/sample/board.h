#pragma once

// A made-up board of any size. The same size always gives the same rows.

#include "data/office.h"

namespace zemra::sample {

// Every student was admitted in July 2025 and sits in June 2026.
inline constexpr int admissionYear = 2025, admissionMonth = 7;
inline constexpr int examYear = 2026, examMonth = 6;

struct Size {
    int students = 240;
    int regions = 2;
    int districts = 4;
    int institutes = 8;
    int courses = 6;
    bool longestNames = false; // every name as long as its field allows

    static Size stateBoard(int students = 100'000) { return {students, 6, 36, std::max(36, students * 9 / 1000), 60}; }
};

// How far the examination has come. Each stage includes those before it.
enum class Stage {
    Masters,  // regions "01"..., districts "01"..., talukas "011"..., institutes "010001"..., courses "100101"...
    Enrolled, // students with eight papers each, fees, time table, exam centres "C0101"... and packets
    Seated,   // enrolment numbers "2570100001"..., seats "2606010001"... and their hall-ticket rows
    Marked,   // marks on those rows: most students pass, some fail, a few are absent or withheld; no grace yet
    Resulted, // every student's result declared
    Revalued, // the first six who failed revalued: four with their failed papers raised, two with no change
};

// Fills the empty tables of a prepared office.
void fill(Office& office, const Size& size, Stage stage);

// Draws a photograph and a signature for each of the first students.
void drawPictures(const Office& office, int students);

} // namespace zemra::sample
