#include "Settings.h"

#include <QLineEdit>
#include <QString>
#include <climits>
#include <stdexcept>

#include "MainForm.h"
#include "SetAsideListForm.h"
#include "TextFile.h"

namespace zelvora {

std::string SettingsPath(const std::string& AppDir) {
    if (AppDir.empty()) return SettingsFileName;
    return AppDir + "/" + SettingsFileName;
}

std::string SettingsWriteErrorText() {
    return std::string("Error writing to \"") + SettingsFileName +
           "\"  This may be due to the application not having write privileges in its current "
           "folder.  Ensure it's in it's own folder and is not being run from the zip file.";
}

int StrToInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t digits = i;
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) value = -value;
    if (i == digits || i != text.size() || value > INT_MAX || value < INT_MIN)
        throw std::invalid_argument("'" + text + "' is not a valid integer value");
    return static_cast<int>(value);
}

void TForm1::SaveSettings() {
    TextWriter out(SettingsPath(AppDir.toStdString()));
    if (!out.IsOpen()) {
        dialogs_.ShowMessage(MessageKind::Error, SettingsWriteErrorText());
        return;
    }
    out.WriteLine(PreferredDir.toStdString());
    out.WriteLine(MoreBands() ? "TRUE" : "FALSE");
    out.WriteLine(std::to_string(CountryErrorsForm->SortChoice()));
    out.WriteLine(FileName->text().toStdString());
    out.WriteLine(std::to_string(height()));
    out.WriteLine(std::to_string(width()));
    out.Close();  // errors while writing the lines are not reported
}

void TForm1::ReadSettings() {
    bool readFailed = false;
    {
        LineReader in(SettingsPath(AppDir.toStdString()));
        if (!in.IsOpen()) {
            SaveSettings();
            return;
        }
        // A missing line reads as empty; after a read error every later line does too.
        auto next = [&in, &readFailed]() {
            std::string line;
            if (!readFailed && !in.ReadLine(line)) {
                line.clear();
                readFailed = in.ReadError() != 0;
            }
            return line;
        };

        PreferredDir = QString::fromStdString(next());

        if (next() == "TRUE") SetBandList(true);

        // Both windows follow the one stored choice; nothing is sorted now.
        const int sort = next() == "0" ? 0 : 1;
        CountryErrorsForm->SetSortChoice(sort);
        IgnoredCountriesForm->SetSortChoice(sort);

        FileName->setText(QString::fromStdString(next()));

        // A size that is no number reaches the general error report; the file is closed on
        // the way out and the lines after it are not applied.
        int w = width();
        int h = height();
        const std::string heightLine = next();
        if (!heightLine.empty()) {
            h = StrToInt(heightLine);
            resize(w, h);
        }
        const std::string widthLine = next();
        if (!widthLine.empty()) {
            w = StrToInt(widthLine);
            resize(w, h);
        }
    }
    if (readFailed) SaveSettings();
}

}  // namespace zelvora
