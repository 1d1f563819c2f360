#pragma once

#include <array>

// clang-format off
namespace zemra::sample::names {

struct Name {
    const char* english;
    const char* regional;
};

inline constexpr auto surnames = std::to_array<Name>({
    {"SHARMA", "शर्मा"}, {"VERMA", "वर्मा"}, {"JOSHI", "जोशी"}, {"YADAV", "यादव"}, {"KHAN", "खान"},
    {"CHAUDHARY", "चौधरी"}, {"MISHRA", "मिश्रा"}, {"NAIK", "नाईक"}, {"RATHOD", "राठोड"}, {"GUPTA", "गुप्ता"},
    {"SHAIKH", "शेख"}, {"TRIVEDI", "त्रिवेदी"}, {"MEHTA", "मेहता"}, {"THAKUR", "ठाकूर"}, {"SOLANKI", "सोलंकी"},
    {"DESAI", "देसाई"}, {"FERNANDES", "फर्नांडिस"}, {"SHRIVASTAVA", "श्रीवास्तव"}, {"PANDEY", "पांडे"}});

inline constexpr auto men = std::to_array<Name>({
    {"AMIT", "अमित"}, {"RAHUL", "राहुल"}, {"SURESH", "सुरेश"}, {"PRAKASH", "प्रकाश"}, {"IMRAN", "इम्रान"},
    {"GANESH", "गणेश"}, {"VIKRAM", "विक्रम"}, {"KRISHNA", "कृष्ण"}, {"SANJAY", "संजय"}, {"DEEPAK", "दीपक"},
    {"RAVINDRA", "रवींद्र"}, {"LAKSHMAN", "लक्ष्मण"}, {"ASHOK", "अशोक"}});

inline constexpr auto women = std::to_array<Name>({
    {"PRIYA", "प्रिया"}, {"SUNITA", "सुनीता"}, {"KAVITA", "कविता"}, {"POOJA", "पूजा"}, {"SHABANA", "शबाना"},
    {"ANJALI", "अंजली"}, {"LAKSHMI", "लक्ष्मी"}, {"MEENA", "मीना"}, {"SHRADDHA", "श्रद्धा"}, {"JYOTI", "ज्योती"},
    {"REKHA", "रेखा"}});

inline constexpr std::array regions{"NORTHERN", "COASTAL", "CENTRAL", "EASTERN", "HIGHLAND", "SOUTHERN"};
inline constexpr std::array placeStems{"AMAR", "CHANDAN", "DEV", "HARI", "KAMAL", "MOTI", "NEEL", "PADMA", "SUNDAR", "TARA", "VIJAY"};
inline constexpr std::array placeEnds{"PUR", "GARH", "NAGAR", "KOT", "GAON", "WADI", "GANJ"};
inline constexpr std::array streets{"STATION ROAD", "MARKET LANE", "TEMPLE STREET", "CANAL ROAD", "COLLEGE ROAD"};
inline constexpr std::array founders{"ADARSH", "NAVJEEVAN", "PRAGATI", "JANATA", "SARASWATI", "MODERN", "GRAMIN"};
inline constexpr std::array schools{"TECHNICAL INSTITUTE", "VOCATIONAL TRAINING CENTRE", "SKILL ACADEMY"};
inline constexpr std::array banks{"DRAVENIA STATE BANK", "FARMERS CO-OPERATIVE BANK", "COASTAL MERCHANTS BANK"};

inline constexpr std::array trades{
    "ELECTRICAL WIRING", "TAILORING", "COMPUTER OPERATION", "MOTOR MECHANICS", "PLUMBING", "BAKERY", "WELDING",
    "HORTICULTURE", "REFRIGERATION", "BOOK KEEPING", "CARPENTRY", "PRINTING", "SURVEYING", "DAIRY FARMING",
    "BEAUTY CULTURE", "LAB TECHNOLOGY", "MOBILE REPAIR", "CATERING", "MASONRY", "PHOTOGRAPHY"};
inline constexpr std::array levels{"CERTIFICATE COURSE IN ", "ADVANCED CERTIFICATE IN ", "DIPLOMA COURSE IN "};

} // namespace zemra::sample::names
// clang-format on
