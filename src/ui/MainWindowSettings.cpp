// MainWindow::ReadSettings and MainWindow::SaveSettings: the settings file as the window applies
// it.
#include <QLineEdit>
#include <QString>

#include "base/FileReplacement.h"
#include "base/SettingsFile.h"
#include "base/UserTexts.h"
#include "ui/FileNames.h"
#include "ui/MainWindow.h"
#include "ui/ScreenFit.h"
#include "ui/SetAsideListForm.h"

namespace zelvora {

void MainWindow::SaveSettings() {
    if (dataFolderError_ != 0) return;  // the user was told at the start
    // Written beside the old file and put in its place once whole: a full disk or a file size
    // limit leaves the old settings as they were.
    const int error = ReplaceTextFile(SettingsPath(BytesFromName(AppDir)), [this](TextWriter& out) {
        out.WriteLine(BytesFromName(PreferredDir));
        out.WriteLine(MoreBands() ? "TRUE" : "FALSE");
        out.WriteLine(std::to_string(countryErrorsWindow_->SortChoice()));
        out.WriteLine(BytesFromName(fileNameBox_->text()));
        out.WriteLine(std::to_string(height()));
        out.WriteLine(std::to_string(width()));
        out.WriteLine(placeByCallAction_->isChecked() ? "TRUE" : "FALSE");
        out.WriteLine(std::string(ConfirmedByName(ConfirmedChoice())));
    });
    if (error != 0) dialogs_.ShowMessage(MessageKind::Error, SettingsWriteErrorText(error));
}

void MainWindow::ReadSettings() {
    const std::string path = SettingsPath(BytesFromName(AppDir));
    const std::optional<SettingsLines> stored = ReadSettingsLines(path);
    if (!stored) {
        SaveSettings();
        return;
    }
    const auto& line = stored->line;
    PreferredDir = NameFromBytes(line[0]);

    if (line[1] == "TRUE") SetBandList(true);

    // Both windows follow the one stored choice; nothing is sorted now.
    const int sort = line[2] == "0" ? 0 : 1;
    countryErrorsWindow_->SetSortChoice(sort);
    ignoredWindow_->SetSortChoice(sort);

    fileNameBox_->setText(NameFromBytes(line[3]));

    // A line that holds no value of its setting is named, with the file, and its default
    // kept; the other lines apply all the same.
    std::string badLines;
    const auto bad = [&](std::size_t index) {
        if (!badLines.empty()) badLines += '\n';
        badLines += BadSettingsLineText(path, static_cast<int>(index) + 1, line[index]);
    };
    const auto size = [&](std::size_t index, int fallback) {
        if (line[index].empty()) return fallback;
        if (const std::optional<int> value = StrToInt(line[index])) return *value;
        bad(index);
        return fallback;
    };
    const int h = size(4, height());
    const int w = size(5, width());
    resize(w, h);
    FitOnScreen(*this, QSize(w, h));
    placeByCallAction_->setChecked(line[6] != "FALSE");
    SetConfirmedChoice(ParseConfirmedBy(line[7]).value_or(ConfirmedBy::Any));
    if (!badLines.empty()) dialogs_.ShowMessage(MessageKind::Warning, badLines);
    if (stored->readFailed) SaveSettings();
}

}  // namespace zelvora
