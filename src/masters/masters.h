#pragma once

// Keeping the affiliation masters. Nothing tests for dependants: a code can be deleted while others still carry it.

#include "data/audit.h"

namespace zemra::masters {

inline constexpr auto regionAlreadyDefined = "Region Code   Already Defined ..... ";
inline constexpr auto districtAlreadyDefined = "District Code   Already Defined ..... ";
inline constexpr auto talukaAlreadyDefined = "Taluka Code   Already Defined ..... ";
inline constexpr auto instituteAlreadyDefined = "Institution Already Defined ..... ";
inline constexpr auto courseAlreadyDefined = "Course Code   Already Defined ..... ";

void saveRegion(Office& office, const tbregion& region, Entry entry);
void deleteRegion(Office& office, const QString& regcode);

void saveDistrict(Office& office, const tbdistrict& district, Entry entry);
void deleteDistrict(Office& office, const QString& discode);

void saveTaluka(Office& office, const tbtaluka& taluka, Entry entry);
void deleteTaluka(Office& office, const QString& talcode);

// An institute is never deleted, only closed.
void saveInstitute(Office& office, const tbintmst& institute, Entry entry);

// The papers replace the stored ones; one without a name or a type is left out. The stored note stays.
void saveCourse(Office& office, const tbcourse& course, const std::vector<tbcourse2>& papers, Entry entry);
void deleteCourse(Office& office, const QString& coucode);

// `institute` gives every row its four codes; a line without a course is left out. The courses replace those of an
// institute that was loaded, and stand beside those of one that was typed.
void saveIntake(Office& office, const tbintcou& institute, const std::vector<tbintcou>& courses, Entry entry);
void deleteIntake(Office& office, const QString& inscode);

} // namespace zemra::masters
