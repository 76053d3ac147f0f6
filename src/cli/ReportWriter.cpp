#include "ReportWriter.h"

#include <cstdio>

#include "LogReader.h"

namespace zelvora::report {

namespace {

const char* KindName(MessageKind kind) {
    switch (kind) {
        case MessageKind::Information: return "information";
        case MessageKind::Warning: return "warning";
        case MessageKind::Error: return "error";
        case MessageKind::Question: return "question";
    }
    return "information";
}

void JsonArray(std::ostream& out, const std::vector<std::string>& items) {
    out << '[';
    for (std::size_t i = 0; i < items.size(); ++i) out << (i ? ", " : "") << JsonString(items[i]);
    out << ']';
}

void TextList(std::ostream& out, const std::string& label, const std::vector<std::string>& lines) {
    out << '\n' << label << '\n';
    for (const auto& line : lines) out << "  " << line << '\n';
}

}  // namespace

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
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

void WriteJson(std::ostream& out, const Report& report) {
    const ResultLists& lists = report.lists;
    out << "{\n  \"analysis\": " << JsonString(lists.AnalysisTypeLabel) << ",\n";
    out << "  \"recordsAnalyzed\": " << report.recordsAnalyzed << ",\n";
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
    JsonArray(out, report.session.SetAside.CountryErrors.CountryListBox1.Entries());
    out << ",\n  \"ignored\": ";
    JsonArray(out, report.session.SetAside.Ignored.CountryListBox1.Entries());
    out << ",\n  \"qslFound\": " << (report.session.QSLFound ? "true" : "false");
    out << ",\n  \"messages\": [";
    for (std::size_t i = 0; i < report.messages.size(); ++i) {
        out << (i ? ", " : "") << "{\"kind\": \"" << KindName(report.messages[i].kind)
            << "\", \"text\": " << JsonString(report.messages[i].text) << '}';
    }
    out << "]\n}\n";
}

void WriteText(std::ostream& out, const Report& report) {
    const ResultLists& lists = report.lists;
    out << lists.AnalysisTypeLabel << '\n';
    out << RecordsAnalyzedText(report.recordsAnalyzed) << '\n';
    TextList(out, lists.ConfirmedLabel, lists.Confirmed);
    TextList(out, lists.UnconfirmedLabel, lists.Unconfirmed);
    TextList(out, lists.NeededLabel, lists.Needed);
    const auto& errors = report.session.SetAside.CountryErrors.CountryListBox1.Entries();
    const auto& ignored = report.session.SetAside.Ignored.CountryListBox1.Entries();
    TextList(out, "Country Errors (" + std::to_string(errors.size()) + ")", errors);
    TextList(out, "Ignored Contacts (" + std::to_string(ignored.size()) + ")", ignored);
}

}  // namespace zelvora::report
