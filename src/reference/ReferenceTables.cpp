/*
 * Holds the constant text tables that the header declares: state names and abbreviations, two band
 * lists, the mode labels and two lists of country-name rewrites. Nothing is computed here; what an
 * entry means hangs on its position, so the order of the rows is part of the data. The header's
 * extern declarations must be seen first, since a const array at namespace scope would otherwise
 * be private to this source. The sizes come from there too: a surplus row does not compile, while
 * a missing one leaves empty text at the end.
 */
#include "reference/ReferenceTables.h"

namespace zelvora {

const std::array<std::string_view, NumOfStates> State = {
    "Alabama",       "Alaska",      "Arizona",        "Arkansas",      "California",
    "Colorado",      "Connecticut", "Delaware",       "Florida",       "Georgia",
    "Hawaii",        "Idaho",       "Illinois",       "Indiana",       "Iowa",
    "Kansas",        "Kentucky",    "Louisiana",      "Maine",         "Maryland",
    "Massachusetts", "Michigan",    "Minnesota",      "Mississippi",   "Missouri",
    "Montana",       "Nebraska",    "Nevada",         "New Hampshire", "New Jersey",
    "New Mexico",    "New York",    "North Carolina", "North Dakota",  "Ohio",
    "Oklahoma",      "Oregon",      "Pennsylvania",   "Rhode Island",  "South Carolina",
    "South Dakota",  "Tennessee",   "Texas",          "Utah",          "Vermont",
    "Virginia",      "Washington",  "West Virginia",  "Wisconsin",     "Wyoming"};

// Runs parallel to State, so one index gives both forms: 4 is "California" there and "CA" here.
// The order follows the full names, which is why "AZ" stands before "AR".
const std::array<std::string_view, NumOfStates> StateAbbr = {
    "AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "FL", "GA", "HI", "ID", "IL",
    "IN", "IA", "KS", "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT",
    "NE", "NV", "NH", "NJ", "NM", "NY", "NC", "ND", "OH", "OK", "OR", "PA", "RI",
    "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA", "WV", "WI", "WY"};

const std::array<std::string_view, BasicBands> BasicBand = {
    "Mixed", "160M", "80M", "60M", "40M", "30M", "20M", "17M", "15M", "12M", "10M", "6M", "2M"};

// Two longer bands follow "Mixed", so a band's index differs from the one in BasicBand: "20M" is 6
// there and 8 here. An index from one table must not be used in the other.
const std::array<std::string_view, ExtraBands> ExtraBand = {
    "Mixed", "2200M", "630M", "160M", "80M", "60M",   "40M",  "30M",  "20M", "17M",
    "15M",   "12M",   "10M",  "6M",   "2M",  "1.25M", "70cm", "33cm", "23cm"};

// Position 2, VoiceMode, carries the label "Phone".
const std::array<std::string_view, Modes> Mode = {"Any Mode", "CW", "Phone", "Digital"};

// Several spellings may lead to one name, as "USA" and "United States" do. Counted from 1, "Timor
// Leste" is row 21 and lies at index 20.
const std::array<NameRewrite, NumOfEquivalents> Equivalent = {{
    {"Bosnia and Herzegovina", "Bosnia-Herzegovina", false},
    {"Brunei", "Brunei Darussalam", false},
    {"Congo", "Dem. Rep. of the Congo", false},
    {"E. Kiribati", "Eastern Kiribati", false},
    {"East Kiribati", "Eastern Kiribati", false},
    {"Eswatini", "Kingdom of Eswatini", false},
    {"FIJI ISLANDS", "Fiji", false},
    {"Germany", "Federal Republic of Germany", false},
    {"Madeira Island", "Madeira Is.", false},
    {"Saba, St Eustatius", "Saba & St. Eustatius", false},
    {"SOUTH AFRICA", "REPUBLIC OF SOUTH AFRICA", false},
    {"South Korea", "Republic of Korea", false},
    {"St Helena Island", "St. Helena", false},
    {"St Martin", "Saint Martin", false},
    {"St. Maarten", "Sint Maarten", false},
    // Five identical rows, as documented: the first does the work, the others change nothing.
    // They stay so that rows keep their numbers.
    {"Timor - Leste", "Timor-Leste", false},
    {"Timor - Leste", "Timor-Leste", false},
    {"Timor - Leste", "Timor-Leste", false},
    {"Timor - Leste", "Timor-Leste", false},
    {"Timor - Leste", "Timor-Leste", false},
    {"Timor Leste", "Timor-Leste", false},
    {"Tristan Da Cunha & Gough I.", "Tristan da Cunha & Gough Is.", false},
    {"Tristan da Cunha and Gough Island", "Tristan da Cunha & Gough Is.", false},
    {"United Nations", "United Nations HQ", false},
    {"United States", "UNITED STATES OF AMERICA", false},
    {"US Virgin Is.", "Virgin Is.", false},
    {"USA", "UNITED STATES OF AMERICA", false},
    {"W. Kiribati", "Western Kiribati", false},
    {"West Kiribati", "Western Kiribati", false},
    {"Vietnam", "VIET NAM", false},
    // Parts of an entity that the country list does not name apart.
    {"Sicily", "Italy", false},
    {"African Italy", "Italy", false},
    {"Shetland Islands", "Scotland", false},
    {"Bear Island", "Svalbard", false},
    {"European Turkey", "Turkey", false},
    {"Asiatic Turkey", "Turkey", false},
    {"Vienna Intl Ctr", "Austria", false},
}};

// These are pieces of names, not whole ones. The spaces around " and " keep "Finland" intact.
// "Islands" stands before "Island", which it contains: with the shorter one applied first, "Cook
// Islands" would turn into "Cook I.s".
const std::array<NameRewrite, NumOfSubstitutes> Substitute = {{
    {" and ", " & ", false},
    {"St ", "St. ", false},
    {"Saint ", "St. ", false},
    {"Islands", "Is.", false},
    {"Island", "I.", false},
}};

}  // namespace zelvora
