// adifgen: writes a realistic ADIF log of any size for benchmarks, always the same for the
// same seed.
//
//   adifgen --records N [--seed S] [--distinct] [--no-country] [--countries CountryIDs.txt]
//           [-o FILE]
//
// The log mixes the two shapes confirmation-service exports take: one field per line with
// upper-case tags and type indicators, and a whole record on one line with lower-case tags.
// Entities come by DXCC code and by country name (with the spellings loggers use), US
// contacts carry a state, bands span both band lists, and about half the contacts are
// confirmed. A few contacts carry the ignore marker or a country nobody knows.
// --distinct writes the hard case instead: nothing confirmed and every call distinct.
// --no-country leaves out DXCC and COUNTRY, as many exports do: every contact is then placed
// by its call sign.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// splitmix64: the same sequence on every platform and compiler, unlike <random>'s
// distributions.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }
    bool Chance(unsigned percent) { return Below(100) < percent; }

  private:
    std::uint64_t state_;
};

struct Entity {
    int code;
    std::string name;
};

std::vector<Entity> ReadCountries(const std::string& path) {
    std::ifstream in(path);
    std::vector<Entity> out;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "DELETED") break;  // deleted entities are rare in real logs; left out
        const auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        out.push_back({std::atoi(line.substr(0, tab).c_str()), line.substr(tab + 1)});
    }
    return out;
}

constexpr std::string_view kStates[] = {"AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "FL", "GA",
                                        "HI", "ID", "IL", "IN", "IA", "KS", "KY", "LA", "ME", "MD",
                                        "MA", "MI", "MN", "MS", "MO", "MT", "NE", "NV", "NH", "NJ",
                                        "NM", "NY", "NC", "ND", "OH", "OK", "OR", "PA", "RI", "SC",
                                        "SD", "TN", "TX", "UT", "VT", "VA", "WA", "WV", "WI", "WY"};

// Weighted towards the busy HF bands; the rest of both band lists appear now and then,
// "2190m" as ADIF spells the 137 kHz band.
constexpr std::string_view kBands[] = {
    "20m", "20m", "20m",  "40m", "40m", "15m",  "15m",   "17m",  "10m",   "10m",  "80m", "30m",
    "12m", "6m",  "160m", "60m", "2m",  "630m", "2190m", "70cm", "1.25m", "33cm", "23cm"};
constexpr std::string_view kFreq[] = {
    "14.074",  "14.074", "14.025", "7.074",   "7.030",   "21.074",  "21.280",  "18.100",
    "28.074",  "28.400", "3.573",  "10.136",  "24.915",  "50.313",  "1.840",   "5.357",
    "144.174", "0.4742", "0.1375", "432.100", "222.100", "903.100", "1296.100"};
constexpr std::string_view kModes[] = {"FT8",  "FT8", "FT8", "CW",    "CW",   "SSB", "SSB", "FT4",
                                       "RTTY", "USB", "LSB", "PSK31", "JT65", "FM",  "AM",  "MFSK"};
// Spellings loggers use that the country list does not hold as such.
constexpr std::string_view kCountryVariants[] = {
    "Germany",     "USA",          "United States", "Bosnia and Herzegovina",
    "Vietnam",     "Fiji Islands", "South Korea",   "St Martin",
    "Timor Leste", "Brunei",       "HAWAII",        "alaska",
    "canada"};
constexpr std::string_view kPrefixes[] = {"DL", "G",  "F",  "I",  "EA", "JA", "VK", "ZL",  "PY",
                                          "LU", "VE", "UA", "SP", "OK", "HA", "YO", "LZ",  "9A",
                                          "S5", "OH", "SM", "LA", "OZ", "PA", "ON", "HB9", "OE",
                                          "CT", "EI", "GM", "K",  "W",  "N",  "AA", "KH6", "KL7"};

class Generator {
  public:
    Generator(std::ostream& out, std::vector<Entity> entities, std::uint64_t seed, bool distinct,
              bool noCountry)
        : out_(out),
          entities_(std::move(entities)),
          rng_(seed),
          distinct_(distinct),
          noCountry_(noCountry) {
        for (std::size_t i = 0; i < entities_.size(); ++i)
            if (entities_[i].code == 291) usa_ = i;
    }

    void Header() {
        out_ << "ARRL Logbook of the World Status Report\n"
                "Generated at 2026-12-15 04:00:00 for N0CALL\n"
                "Query:\n    CALL: N0CALL\n\n";
        Field("PROGRAMID", "LoTW", true);
        Field("APP_LoTW_LASTQSL", "2026-12-14 10:11:12", true);
        Field("APP_LoTW_NUMREC", std::to_string(records_), true);
        out_ << "\n<eoh>\n\n";
    }

    void Records(std::uint64_t count) {
        records_ = count;
        Header();
        for (std::uint64_t i = 0; i < count; ++i) Record(i);
    }

  private:
    void Field(std::string_view name, std::string_view value, bool ownLine,
               std::string_view type = {}) {
        out_ << '<' << name << ':' << value.size();
        if (!type.empty()) out_ << ':' << type;
        out_ << '>' << value;
        if (ownLine) out_ << '\n';
    }

    std::string Tag(std::string_view upper, bool lower) const {
        std::string t(upper);
        if (lower)
            for (char& c : t)
                if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        return t;
    }

    std::string Call(std::uint64_t index) {
        std::uint64_t n;
        if (distinct_) {
            n = index;
        } else {
            // A log meets the same stations again and again: a pool a fifth the log's size.
            const std::uint64_t pool = records_ / 5 + 1000;
            n = rng_.Below(pool);
        }
        std::string call(kPrefixes[n % std::size(kPrefixes)]);
        n /= std::size(kPrefixes);
        call += static_cast<char>('0' + n % 10);
        n /= 10;
        do {
            call += static_cast<char>('A' + n % 26);
            n /= 26;
        } while (n != 0);
        if (!distinct_ && rng_.Chance(3)) call += "/P";
        return call;
    }

    void Record(std::uint64_t index) {
        // LoTW-like exports come in long runs; logger exports put a record on one line.
        const bool oneLine = (index / 1000) % 3 == 2;
        const bool lower = oneLine && (index / 3000) % 2 == 0;
        auto put = [&](std::string_view name, std::string_view value, std::string_view type = {}) {
            Field(Tag(name, lower), value, !oneLine, type);
        };

        const bool us = rng_.Chance(25);
        const Entity& entity = us ? entities_[usa_] : entities_[rng_.Below(entities_.size())];
        const std::size_t b = rng_.Below(std::size(kBands));
        std::string band(kBands[b]);
        if (!oneLine)
            for (char& c : band)
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        const std::string_view mode = kModes[rng_.Below(std::size(kModes))];
        char date[16];
        char time[16];
        std::snprintf(
            date, sizeof date, "%04u%02u%02u", 2000 + static_cast<unsigned>(rng_.Below(27)),
            1 + static_cast<unsigned>(rng_.Below(12)), 1 + static_cast<unsigned>(rng_.Below(28)));
        std::snprintf(time, sizeof time, "%02u%02u%02u", static_cast<unsigned>(rng_.Below(24)),
                      static_cast<unsigned>(rng_.Below(60)), static_cast<unsigned>(rng_.Below(60)));
        const bool confirmed = !distinct_ && rng_.Chance(50);

        put("APP_LoTW_OWNCALL", "N0CALL");
        put("STATION_CALLSIGN", "N0CALL");
        put("CALL", Call(index));
        put("BAND", band);
        put("FREQ", kFreq[b], oneLine ? "" : "N");
        put("MODE", mode);
        put("QSO_DATE", date, oneLine ? "" : "D");
        put("TIME_ON", oneLine ? std::string_view(time, 4) : std::string_view(time));
        if (oneLine) {
            // Loggers: one confirmation field, the entity either by code or by name.
            put("QSL_RCVD", confirmed ? "Y" : "N");
            if (noCountry_) {
                // nothing: the call sign places the contact
            } else if (rng_.Chance(50)) {
                put("DXCC", std::to_string(entity.code));
            } else if (rng_.Chance(10)) {
                put("COUNTRY", kCountryVariants[rng_.Below(std::size(kCountryVariants))]);
            } else if (rng_.Chance(1)) {
                put("COUNTRY", "Atlantis");  // a country error
            } else {
                put("COUNTRY", entity.name);
            }
            if (rng_.Chance(20))
                put("COMMENT", rng_.Chance(2) ? "tnx Zelvora-Ignore" : "tnx fer QSO 73");
        } else {
            put("APP_LoTW_MODEGROUP", mode == "CW" ? "CW" : (mode == "SSB" ? "PHONE" : "DATA"));
            put("APP_LoTW_QSO_TIMESTAMP", "2024-01-01T12:00:00Z");
            put("LOTW_QSL_RCVD", confirmed ? "Y" : "N");
            if (confirmed) put("QSLRDATE", "20250101", "D");
            if (!noCountry_) {
                put("DXCC", std::to_string(entity.code));
                std::string upperName = entity.name;
                for (char& c : upperName)
                    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
                put("COUNTRY", upperName);
            }
            put("CQZ", "14");
            put("ITUZ", "28");
        }
        if (us) put("STATE", kStates[rng_.Below(std::size(kStates))]);
        out_ << (lower ? "<eor>" : "<EOR>") << '\n';
        if (!oneLine) out_ << '\n';
    }

    std::ostream& out_;
    std::vector<Entity> entities_;
    Random rng_;
    bool distinct_;
    bool noCountry_;
    std::size_t usa_ = 0;
    std::uint64_t records_ = 0;
};

void Usage() {
    std::cerr
        << "usage: adifgen --records N [--seed S] [--distinct] [--no-country] [--countries FILE]\n"
           "               [-o FILE]\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t records = 0;
    std::uint64_t seed = 20261215;
    bool distinct = false;
    bool noCountry = false;
    std::string countries = ZELVORA_COUNTRY_LIST;
    std::string output;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--records" && hasValue) {
            records = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--seed" && hasValue) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--distinct") {
            distinct = true;
        } else if (arg == "--no-country") {
            noCountry = true;
        } else if (arg == "--countries" && hasValue) {
            countries = argv[++i];
        } else if (arg == "-o" && hasValue) {
            output = argv[++i];
        } else {
            Usage();
            return 2;
        }
    }
    if (records == 0) {
        Usage();
        return 2;
    }
    auto entities = ReadCountries(countries);
    if (entities.empty()) {
        std::cerr << "adifgen: no entities in " << countries << '\n';
        return 1;
    }

    std::ofstream file;
    std::vector<char> buffer(1 << 20);
    if (!output.empty()) {
        file.rdbuf()->pubsetbuf(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        file.open(output, std::ios::binary);
        if (!file) {
            std::cerr << "adifgen: cannot write " << output << '\n';
            return 1;
        }
    }
    std::ios::sync_with_stdio(false);
    std::ostream& out = output.empty() ? std::cout : file;
    Generator(out, std::move(entities), seed, distinct, noCountry).Records(records);
    out.flush();
    return out ? 0 : 1;
}
