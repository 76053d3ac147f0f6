/*
 * Writes a finished Report to a stream, as one JSON object or as plain text, without changing it.
 * WriteJson and WriteText put out the parts in a fixed order and leave each kind of part to a
 * helper; awards are trees, so their helpers call themselves for the parts. The helpers write
 * their own brackets and separators, while the caller writes the key and the comma before it.
 * Strings from the report go into the JSON through JsonString, which does the quoting and
 * escaping. Summary, awards and changes are optional and appear only when the report holds them.
 */
#include "cli/ReportWriter.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "engine/AnalysisTexts.h"
#include "reference/ReferenceTables.h"

namespace zelvora::report {

namespace {

const char* KindName(MessageKind kind) {
    switch (kind) {
        case MessageKind::Information:
            return "information";
        case MessageKind::Warning:
            return "warning";
        case MessageKind::Error:
            return "error";
        case MessageKind::Question:
            return "question";
    }
    // Reached only by a value that is none of the enumerators, which still gets a valid name.
    return "information";
}

void JsonArray(std::ostream& out, const std::vector<std::string>& items) {
    out << '[';
    // The separator goes before each item but the first, so none is left after the last, which
    // JSON forbids; an empty list gives "[]".
    for (std::size_t i = 0; i < items.size(); ++i) out << (i ? ", " : "") << JsonString(items[i]);
    out << ']';
}

// Each change stands on a line of its own, indented to fit below the "changes" key of WriteJson.
// An empty list closes on the same line as "[]".
void JsonChanges(std::ostream& out, const std::vector<ResultChange>& changes) {
    out << '[';
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const ResultChange& c = changes[i];
        out << (i ? "," : "") << "\n      {\"award\": " << JsonString(c.award)
            << ", \"name\": " << JsonString(c.name) << ", \"band\": " << JsonString(c.band)
            << ", \"mode\": " << JsonString(c.mode) << ", \"call\": " << JsonString(c.call)
            << ", \"date\": " << JsonString(c.date) << '}';
    }
    out << (changes.empty() ? "]" : "\n    ]");
}

// The label is written even when there are no lines, so each list keeps its heading.
void TextList(std::ostream& out, const std::string& label, const std::vector<std::string>& lines) {
    out << '\n' << label << '\n';
    for (const auto& line : lines) out << "  " << line << '\n';
}

// One array per band of one count per mode: [[1, 2, 3, 4], ...].
void JsonMatrix(std::ostream& out, const AwardSummary& summary,
                const std::function<int(const SummaryCounts&)>& count) {
    // Rows follow summary.Cells and columns the cells of a row. JsonSummary writes the names of
    // bands and modes next to it, so a reader finds the count of bands[b] and modes[m] at [b][m].
    out << '[';
    for (std::size_t b = 0; b < summary.Cells.size(); ++b) {
        out << (b ? ", " : "") << '[';
        for (std::size_t m = 0; m < summary.Cells[b].size(); ++m)
            out << (m ? ", " : "") << count(summary.Cells[b][m]);
        out << ']';
    }
    out << ']';
}

// The status names are part of the output and differ from the enumerators: Unconfirmed reads
// "worked", and an Unlisted row reads "needed" like a Needed one.
const char* StatusName(RowList list) {
    switch (list) {
        case RowList::Confirmed:
            return "confirmed";
        case RowList::Unconfirmed:
            return "worked";
        case RowList::Needed:
        case RowList::Unlisted:
            break;
    }
    return "needed";
}

// One object per line of the three lists, in their order; only a worked line has calls to
// ask, so only its calls and contacts are read from the tallies.
void JsonEntries(std::ostream& out, const ResultLists& lists, const AnalysisResult& result) {
    out << '[';
    for (std::size_t i = 0; i < lists.Entries.size(); ++i) {
        const ListEntry& entry = lists.Entries[i];
        out << (i ? "," : "") << "\n    {\"name\": " << JsonString(std::string(entry.name));
        // An entry gets either "state" or "dxcc", never both; a state goes first, whatever code
        // the entry has.
        if (!entry.state.empty()) {
            out << ", \"state\": " << JsonString(std::string(entry.state));
        } else if (entry.dxcc > 0) {
            out << ", \"dxcc\": " << entry.dxcc;
        } else {
            out << ", \"dxcc\": null";  // a country list of the user's own may name no code
        }
        out << ", \"status\": \"" << StatusName(entry.list) << "\", \"confirmedBy\": [";
        // A set of bits, one per source. The comma is written only when both names are, so the
        // array reads [], ["lotw"], ["card"] or ["lotw", "card"].
        const unsigned sources = result.Tallies.Sources(entry.slot);
        if ((sources & LotwSource) != 0) out << "\"lotw\"";
        if (sources == BothSources) out << ", ";
        if ((sources & CardSource) != 0) out << "\"card\"";
        out << "], \"calls\": ";
        const bool worked = entry.list == RowList::Unconfirmed;
        // Other entries still get empty "calls" and "contacts", so the keys are the same in each
        // object.
        JsonArray(out, worked ? result.Tallies.Calls(entry.slot) : std::vector<std::string>());
        out << ", \"contacts\": [";
        if (worked) {
            const std::vector<Contact> contacts = result.Tallies.Contacts(entry.slot);
            for (std::size_t k = 0; k < contacts.size(); ++k) {
                const Contact& c = contacts[k];
                out << (k ? ", " : "") << "{\"call\": " << JsonString(c.call)
                    << ", \"band\": " << JsonString(c.band) << ", \"mode\": " << JsonString(c.mode)
                    << ", \"date\": " << JsonString(c.date) << ", \"time\": " << JsonString(c.time)
                    << '}';
            }
        }
        out << "]}";
    }
    out << (lists.Entries.empty() ? "]" : "\n  ]");
}

void JsonSummary(std::ostream& out, const AwardSummary& summary) {
    // JsonArray takes a vector of strings, so the mode names are copied into one.
    std::vector<std::string> modes(Mode.begin(), Mode.end());
    out << "{\"award\": " << JsonString(std::string(AwardName(summary.Kind)))
        << ", \"confirmedBy\": " << JsonString(std::string(ConfirmedByName(summary.By)))
        << ", \"bands\": ";
    JsonArray(out, summary.Bands);
    out << ", \"modes\": ";
    JsonArray(out, modes);
    out << ",\n    \"confirmed\": ";
    // The lambda picks which count of a cell is written; the three matrices come from the same
    // cells and so have the same shape.
    JsonMatrix(out, summary, [](const SummaryCounts& c) { return c.Confirmed; });
    out << ",\n    \"worked\": ";
    JsonMatrix(out, summary, [](const SummaryCounts& c) { return c.Worked; });
    out << ",\n    \"needed\": ";
    JsonMatrix(out, summary, [](const SummaryCounts& c) { return c.Needed; });
    out << ",\n    \"bandSlots\": {\"confirmed\": " << summary.BandSlotsConfirmed
        << ", \"worked\": " << summary.BandSlotsWorked << '}';
    // Without a value the key is left out rather than written as null.
    if (summary.Challenge) out << ", \"challenge\": " << *summary.Challenge;
    out << '}';
}

// Band  Any Mode  CW  Phone  Digital, each cell "confirmed / worked (needed)".
void TextSummary(std::ostream& out, const AwardSummary& summary) {
    out << "\nSummary, " << AwardName(summary.Kind);
    if (summary.By != ConfirmedBy::Any) out << ", " << ConfirmedByLabel(summary.By);
    out << ": confirmed / worked (needed)\n";
    // All rows are built as text first, since a column's width is known only when its longest cell
    // is.
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> header{"Band"};
    header.insert(header.end(), Mode.begin(), Mode.end());
    rows.push_back(header);
    for (std::size_t b = 0; b < summary.Cells.size(); ++b) {
        // Bands must hold a name for each row of Cells.
        std::vector<std::string> row{summary.Bands[b]};
        for (const SummaryCounts& c : summary.Cells[b])
            row.push_back(std::to_string(c.Confirmed) + " / " + std::to_string(c.Worked) + " (" +
                          std::to_string(c.Needed) + ")");
        rows.push_back(row);
    }
    // One width per header column, so a band may have no more cells than there are modes. Cells "5
    // / 9 (41)" and "12 / 30 (20)" make their column 12 wide.
    std::vector<std::size_t> widths(header.size(), 0);
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
    for (const auto& row : rows) {
        std::string line = "  ";
        for (std::size_t i = 0; i < row.size(); ++i) {
            // Never negative, as widths[i] is the largest size in the column. The band name gets
            // its padding behind it, a count in front: "5 / 9 (41)" in a column of 12 is moved
            // right by 2.
            const std::string pad(widths[i] - row[i].size(), ' ');
            line += i == 0 ? row[i] + pad : "  " + pad + row[i];  // counts right-aligned
        }
        out << line << '\n';
    }
    out << "Band slots: " << summary.BandSlotsConfirmed << " confirmed / "
        << summary.BandSlotsWorked << " worked\n";
    if (summary.Challenge) out << "DXCC Challenge: " << *summary.Challenge << '\n';
}

// Copies the names out of the missing rows, worked or not, because JsonArray takes strings.
std::vector<std::string> MissingNames(const AwardProgress& award) {
    std::vector<std::string> names;
    names.reserve(award.missing.size());
    for (const MissingRow& row : award.missing) names.emplace_back(row.name);
    return names;
}

// Writes an award and, by calling itself, its parts, each level two spaces deeper. The indent is
// that of the line the award stands on; the caller has already written it, so it is used here only
// for the parts and the closing bracket.
void JsonAward(std::ostream& out, const AwardProgress& award, const std::string& indent) {
    out << "{\"award\": " << JsonString(award.award) << ", \"count\": " << award.count
        << ", \"target\": " << award.target
        << ", \"earned\": " << (award.earned ? "true" : "false");
    // The key is absent when the award keeps no such list, which tells that case from an empty
    // list, where nothing is missing.
    if (award.listsMissing) {
        out << ", \"missing\": ";
        JsonArray(out, MissingNames(award));
    }
    out << ", \"parts\": [";
    for (std::size_t i = 0; i < award.parts.size(); ++i) {
        out << (i ? "," : "") << '\n' << indent << "  ";
        JsonAward(out, award.parts[i], indent + "  ");
    }
    // Closes both the parts array and the award's object; an award without parts stays on one
    // line.
    out << (award.parts.empty() ? "]}" : "\n" + indent + "]}");
}

void JsonAwards(std::ostream& out, const std::vector<AwardProgress>& awards) {
    out << '[';
    for (std::size_t i = 0; i < awards.size(); ++i) {
        out << (i ? "," : "") << "\n    ";
        JsonAward(out, awards[i], "    ");
    }
    out << (awards.empty() ? "]" : "\n  ]");
}

// "Worked But Unconfirmed (2): Albania, Japan", then the unworked on a line of their own.
void TextMissing(std::ostream& out, const AwardProgress& award, const std::string& indent) {
    // Nothing is written for an award that keeps no list or misses nothing.
    if (!award.listsMissing || award.missing.empty()) return;
    // Goes through all missing rows once per label and keeps those whose worked flag matches. The
    // names are gathered first because their number stands in front of them, and a label without
    // names is left out.
    const auto line = [&](const char* label, bool worked) {
        std::string names;
        int n = 0;
        for (const MissingRow& row : award.missing)
            if (row.worked == worked) {
                // n is 0 at the first name, which gets no comma, and ends as the number of names.
                names.append(n++ ? ", " : "").append(row.name);
            }
        if (n > 0) out << indent << label << " (" << n << "): " << names << '\n';
    };
    line("Worked But Unconfirmed", true);
    line("Unworked", false);
}

// The award's own line comes first, then its parts two spaces deeper. Missing names are shown only
// at awards without parts, whereas JsonAward writes them at any level that lists them.
void TextAward(std::ostream& out, const AwardProgress& award, const std::string& indent) {
    out << indent << award.award << ": " << award.count << " / " << award.target
        << (award.earned ? ", earned" : "") << '\n';
    if (award.parts.empty())
        TextMissing(out, award, indent + "  ");
    else
        for (const AwardProgress& part : award.parts) TextAward(out, part, indent + "  ");
}

}  // namespace

// Quotes a text for JSON: the quote, the backslash and control characters below 0x20 are escaped,
// as JSON demands, and other bytes pass as they are, so UTF-8 stays UTF-8.
std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) {
        // Where char is signed, bytes from 0x80 on would be negative, pass the test against 0x20
        // and be escaped as control characters.
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    return out + "\"";
}

// The keys come in a fixed order. From "confirmed" on, each piece writes the comma before its own
// key, so an optional section can be left out without leaving a stray comma.
void WriteJson(std::ostream& out, const Report& report) {
    const ResultLists& lists = report.lists;
    out << "{\n  \"analysis\": " << JsonString(lists.AnalysisTypeLabel) << ",\n";
    out << "  \"recordsAnalyzed\": " << report.result.Records << ",\n";
    out << "  \"labels\": {\"confirmed\": " << JsonString(lists.ConfirmedLabel)
        << ", \"unconfirmed\": " << JsonString(lists.UnconfirmedLabel)
        << ", \"needed\": " << JsonString(lists.NeededLabel) << "},\n";
    out << "  \"confirmed\": ";
    JsonArray(out, lists.Confirmed);
    out << ",\n  \"unconfirmed\": ";
    JsonArray(out, lists.Unconfirmed);
    out << ",\n  \"needed\": ";
    JsonArray(out, lists.Needed);
    out << ",\n  \"details\": ";
    JsonArray(out, lists.Details);
    out << ",\n  \"countryErrors\": ";
    JsonArray(out, report.result.SetAside.CountryErrors.ByCountry.Entries());
    out << ",\n  \"ignored\": ";
    JsonArray(out, report.result.SetAside.Ignored.ByCountry.Entries());
    out << ",\n  \"qslFound\": " << (report.result.QslFound ? "true" : "false");
    out << ",\n  \"messages\": [";
    for (std::size_t i = 0; i < report.messages.size(); ++i) {
        out << (i ? ", " : "") << "{\"kind\": \"" << KindName(report.messages[i].kind)
            << "\", \"text\": " << JsonString(report.messages[i].text) << '}';
    }
    out << "],\n  \"entries\": ";
    JsonEntries(out, lists, report.result);
    // Each optional section is missing altogether when the report does not hold it, so a reader
    // must test for the key.
    if (report.summary) {
        out << ",\n  \"summary\": ";
        JsonSummary(out, *report.summary);
    }
    if (report.awards) {
        out << ",\n  \"awards\": ";
        JsonAwards(out, *report.awards);
    }
    if (report.changes) {
        out << ",\n  \"changes\": {\"newConfirmed\": ";
        JsonChanges(out, report.changes->newConfirmed);
        out << ",\n    \"newWorked\": ";
        JsonChanges(out, report.changes->newWorked);
        out << "}";
    }
    out << "\n}\n";
}

// Shows the lists, the set-aside contacts and the optional sections. Messages, details and the
// entries with their contacts are written by WriteJson alone.
void WriteText(std::ostream& out, const Report& report) {
    const ResultLists& lists = report.lists;
    out << lists.AnalysisTypeLabel << '\n';
    out << RecordsAnalyzedText(report.result.Records) << '\n';
    TextList(out, lists.ConfirmedLabel, lists.Confirmed);
    TextList(out, lists.UnconfirmedLabel, lists.Unconfirmed);
    TextList(out, lists.NeededLabel, lists.Needed);
    const auto& errors = report.result.SetAside.CountryErrors.ByCountry.Entries();
    const auto& ignored = report.result.SetAside.Ignored.ByCountry.Entries();
    // The number in the heading is that of the lines below it.
    TextList(out, "Country Errors (" + std::to_string(errors.size()) + ")", errors);
    TextList(out, "Ignored Contacts (" + std::to_string(ignored.size()) + ")", ignored);
    if (report.summary) TextSummary(out, *report.summary);
    if (report.awards) {
        out << "\nAwards";
        // The source is named only when the count is limited to one, as in the heading of
        // TextSummary, which takes it from the summary itself.
        if (report.confirmedBy != ConfirmedBy::Any)
            out << ", " << ConfirmedByLabel(report.confirmedBy);
        out << ": confirmed / target\n";
        for (const AwardProgress& award : *report.awards) TextAward(out, award, "  ");
    }
    if (report.changes) {
        out << "\nWhat's New since \"" << report.comparedLog << "\"\n";
        if (report.changes->Empty()) out << NoChangesText << '\n';
        for (const std::string& line : ChangeLines(*report.changes)) out << line << '\n';
    }
}

}  // namespace zelvora::report
