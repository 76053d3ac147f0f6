/*
 * Reduces a country text to a key and looks that key up in a map to DXCC codes. CountryNameKey
 * decodes the text as UTF-8, gathers letters and digits into words, passes each word through
 * KeyWord and joins the results without separators. The constructor enters three sources under
 * such keys, and Add settles clashes by rank, so the outcome does not depend on the order of
 * entry. The map holds the names as they stood at construction, so another loaded list needs a new
 * object.
 */
#include "reference/CountryNames.h"

#include <array>

#include "reference/AdifEntityNames.h"

namespace zelvora {

namespace {

// The ASCII letters of a Latin letter with an accent, U+00C0 to U+017F; "" for a sign.
std::string_view LatinBase(char32_t c) {
    // Indexed by c - 0xC0: U+00E9 gives 41, which is "E". The two empty strings are the
    // multiplication and division signs, U+00D7 and U+00F7.
    static constexpr std::array<std::string_view, 64> kLatin1 = {
        "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",
        "D", "N", "O", "O", "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "TH", "SS",
        "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",
        "D", "N", "O", "O", "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "TH", "Y"};
    if (c >= 0xC0 && c <= 0xFF) return kLatin1[c - 0xC0];
    // Latin Extended-A in runs of one base letter.
    struct Run {
        char32_t last;
        std::string_view base;
    };
    // Each run starts one past the previous row's last, so the rows must stay in ascending order.
    // U+0159 lies above 0x153 and not above 0x159, which gives "R".
    static constexpr Run kRuns[] = {
        {0x105, "A"}, {0x10D, "C"},  {0x111, "D"}, {0x11B, "E"}, {0x123, "G"}, {0x127, "H"},
        {0x131, "I"}, {0x133, "IJ"}, {0x135, "J"}, {0x138, "K"}, {0x142, "L"}, {0x14B, "N"},
        {0x151, "O"}, {0x153, "OE"}, {0x159, "R"}, {0x161, "S"}, {0x167, "T"}, {0x173, "U"},
        {0x175, "W"}, {0x178, "Y"},  {0x17E, "Z"}, {0x17F, "S"}};
    if (c >= 0x100)
        for (const Run& run : kRuns)
            if (c <= run.last) return run.base;
    return "";
}

// The words that carry nothing to tell names apart, and the spellings of one word.
std::string_view KeyWord(std::string_view word) {
    struct Form {
        std::string_view word;
        std::string_view key;
    };
    // Compared with whole words already in upper case, so the table must be upper case too. "I"
    // drops the numeral as well: "Peter I Island" leaves "PETER".
    static constexpr Form kForms[] = {{"AND", ""},
                                      {"THE", ""},
                                      {"OF", ""},
                                      {"I", ""},
                                      {"IS", ""},
                                      {"ISL", ""},
                                      {"ISLS", ""},
                                      {"ISLAND", ""},
                                      {"ISLANDS", ""},
                                      {"SAINT", "ST"},
                                      {"STE", "ST"},
                                      {"SAINTE", "ST"},
                                      {"MOUNT", "MT"},
                                      {"REPUBLIC", "REP"},
                                      {"DEMOCRATIC", "DEM"},
                                      {"FEDERAL", "FED"},
                                      {"SOVEREIGN", "SOV"},
                                      {"MILITARY", "MIL"},
                                      {"INTERNATIONAL", "INTL"},
                                      {"CENTER", "CTR"},
                                      {"CENTRE", "CTR"},
                                      {"HEADQUARTERS", "HQ"},
                                      {"PRINCE", "PR"},
                                      {"NORTH", "N"},
                                      {"NORTHERN", "N"},
                                      {"SOUTH", "S"},
                                      {"SOUTHERN", "S"},
                                      {"EAST", "E"},
                                      {"EASTERN", "E"},
                                      {"WEST", "W"},
                                      {"WESTERN", "W"},
                                      {"CENTRAL", "C"}};
    for (const Form& form : kForms)
        if (form.word == word) return form.key;
    return word;
}

// Names loggers write that neither ADIF nor the country list spell so, with their codes;
// 0 marks a name that stands for several entities. The prefix file's own names of parts of
// an entity are among them.
struct Variant {
    std::string_view name;
    int code;
};
// The key keeps the order of the words, so each order needs its own row: "North Korea" gives
// "NKOREA" but "Korea, North" gives "KOREAN".
constexpr Variant kVariants[] = {
    // Short and former names.
    {"Czechia", 503},
    {"Slovakia", 504},
    {"Eswatini", 468},
    {"Swaziland", 468},
    {"Macedonia", 502},
    {"FYR Macedonia", 502},
    {"Former Yugoslav Republic of Macedonia", 502},
    {"FYROM", 502},
    {"Kosovo", 522},
    {"Moldavia", 179},
    {"Turkiye", 390},
    {"Madeira", 256},
    {"US Virgin Islands", 285},
    {"Virgin Islands (U.S.)", 285},
    {"Virgin Islands, U.S.", 285},
    {"Virgin Islands (British)", 65},
    {"Virgin Islands, British", 65},
    {"Turks and Caicos Islands", 89},
    {"San Andres", 216},
    {"San Andres y Providencia", 216},
    {"Peter I Island", 199},
    {"Rodrigues Island", 207},
    {"USA", 291},
    {"North Korea", 344},
    {"Korea, North", 344},
    {"DPRK", 344},
    {"Democratic People's Republic of Korea", 344},
    {"Korea, South", 137},
    {"Korea, Republic of", 137},
    {"Vatican", 295},
    {"Holy See", 295},
    {"Macau", 152},
    {"Burma", 309},
    {"East Timor", 511},
    {"Ivory Coast", 428},
    {"Cabo Verde", 409},
    {"Holland", 263},
    {"The Netherlands", 263},
    {"Faeroe Islands", 222},
    {"Falklands", 141},
    {"Lao PDR", 143},
    {"Federated States of Micronesia", 173},
    {"Saint Vincent and the Grenadines", 98},
    {"Tristan da Cunha", 274},
    {"Heard & McDonald Islands", 111},
    {"South Sudan", 521},
    {"Congo, Republic of", 412},
    {"Congo-Brazzaville", 412},
    {"Congo, Democratic Republic of", 414},
    {"DR Congo", 414},
    {"Congo-Kinshasa", 414},
    {"UK Sovereign Base Areas", 283},
    {"SMOM", 246},
    {"UN HQ", 289},
    {"Guantanamo", 105},
    {"Diego Garcia", 33},
    {"Saba", 519},
    {"St. Eustatius", 519},
    {"Sint Eustatius", 519},
    {"Rapa Nui", 47},
    {"Agalega", 4},
    {"St. Brandon", 4},
    {"Trinidad", 90},
    // Parts of an entity, as the prefix file names them.
    {"Sicily", 248},
    {"African Italy", 248},
    {"Shetland Islands", 279},
    {"Bear Island", 259},
    {"European Turkey", 390},
    {"Asiatic Turkey", 390},
    {"Vienna Intl Ctr", 206},
    // Names of several entities.
    {"Russia", 0},
    {"Russian Federation", 0},
    {"Kiribati", 0},
    {"Malaysia", 0},
    {"Korea", 0},
    {"Cocos Islands", 0},
    {"Cook Islands", 0},
    {"United Kingdom", 0},
    {"UK", 0},
    {"Great Britain", 0},
    {"Britain", 0},
};

}  // namespace

std::string CountryNameKey(std::string_view text) {
    std::string key;
    std::string word;
    const auto endWord = [&] {
        // Appending comes before clearing, since KeyWord may return a view of word itself. An
        // empty word appends nothing, so several signs in a row count as one break.
        key += KeyWord(word);
        word.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            ++i;
            if ((byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9'))
                word += static_cast<char>(byte);
            else if (byte >= 'a' && byte <= 'z')
                word += static_cast<char>(byte - 32);
            else if (byte != '\'')  // "Cote d'Ivoire": one word
                endWord();
            continue;
        }
        // A UTF-8 sequence; a broken one is a sign.
        const int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
        // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for one, two or three
        // following bytes. For C3 A9, 3 shifted left by six and joined with 0x29 gives 0xE9.
        char32_t c = byte & (0x3F >> extra);
        std::size_t n = 1;
        for (; n <= static_cast<std::size_t>(extra) && i + n < text.size(); ++n) {
            const auto next = static_cast<unsigned char>(text[i + n]);
            // Stops before a byte that does not continue the sequence, so that byte is read
            // afresh: a letter after a lone C3 is kept.
            if ((next & 0xC0) != 0x80) break;
            c = (c << 6) | (next & 0x3F);
        }
        i += n;
        // extra is 0 for a stray continuation byte; n falls short when the text ends or the
        // sequence breaks off.
        if (extra == 0 || n != static_cast<std::size_t>(extra) + 1) {
            endWord();
            continue;
        }
        // Tested before LatinBase, which has no letters for them and would make them end the word;
        // the ASCII apostrophe is skipped likewise.
        if (c == 0x2019 || c == 0x2018) continue;  // typographic apostrophes
        const std::string_view base = LatinBase(c);
        // Because words are joined without a gap, ending one changes the key only where KeyWord
        // treats the pieces differently from the whole.
        if (base.empty())
            endWord();
        else
            word += base;
    }
    endWord();
    return key;
}

CountryNames::CountryNames(const ReferenceData& ref) {
    for (const AdifEntity& entity : AdifEntityTable())
        Add(entity.name, entity.code, entity.deleted ? Deleted : Current);
    for (int code = 1; code <= NumOfEntities; ++code) {
        const ListedEntity& entity = ref.Entities[static_cast<std::size_t>(code)];
        if (!entity.Name.empty()) Add(entity.Name, code, entity.Deleted ? Deleted : Current);
    }
    for (const Variant& variant : kVariants)
        Add(variant.name, variant.code == 0 ? AmbiguousCountryName : variant.code, Listed);
}

void CountryNames::Add(std::string_view name, int code, Rank rank) {
    std::string key = CountryNameKey(name);
    // A text of signs or dropped words alone, such as "The Islands", has no key. Leaving it out
    // makes CodeOf return -1 for such texts instead of some entity's code.
    if (key.empty()) return;
    const auto [it, added] = byKey_.try_emplace(std::move(key), Entry{code, rank});
    if (added) return;
    Entry& entry = it->second;
    // The order of Rank's enumerators decides this. A higher rank replaces even an ambiguous entry
    // and a lower one is ignored. Once two codes of one rank clash, a third name of that rank
    // leaves the entry ambiguous, since no DXCC code equals -2.
    if (rank > entry.rank)
        entry = {code, rank};
    else if (rank == entry.rank && code != entry.code)
        entry.code = AmbiguousCountryName;
}

int CountryNames::CodeOf(std::string_view text) const {
    // "N. Korea" becomes "NKOREA", the key of the "North Korea" row, and gives 344.
    const auto it = byKey_.find(CountryNameKey(text));
    return it == byKey_.end() ? -1 : it->second.code;
}

}  // namespace zelvora
