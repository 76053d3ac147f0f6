// MainWindow::ReadSettings and MainWindow::SaveSettings: the settings file as the window applies
// it.
#include <QLineEdit>
#include <QString>

#include "base/SettingsFile.h"
#include "base/TextWriter.h"
#include "ui/MainWindow.h"
#include "ui/SetAsideListForm.h"

namespace zelvora {

void MainWindow::SaveSettings() {
    TextWriter out(SettingsPath(AppDir.toStdString()));
    if (!out.IsOpen()) {
        dialogs_.ShowMessage(MessageKind::Error, SettingsWriteErrorText());
        return;
    }
    out.WriteLine(PreferredDir.toStdString());
    out.WriteLine(MoreBands() ? "TRUE" : "FALSE");
    out.WriteLine(std::to_string(countryErrorsWindow_->SortChoice()));
    out.WriteLine(fileNameBox_->text().toStdString());
    out.WriteLine(std::to_string(height()));
    out.WriteLine(std::to_string(width()));
    out.WriteLine(placeByCallAction_->isChecked() ? "TRUE" : "FALSE");
    out.WriteLine(std::string(ConfirmedByName(ConfirmedChoice())));
    out.Close();  // errors while writing the lines are not reported
}

void MainWindow::ReadSettings() {
    const std::optional<SettingsLines> stored =
        ReadSettingsLines(SettingsPath(AppDir.toStdString()));
    if (!stored) {
        SaveSettings();
        return;
    }
    const auto& line = stored->line;
    PreferredDir = QString::fromStdString(line[0]);

    if (line[1] == "TRUE") SetBandList(true);

    // Both windows follow the one stored choice; nothing is sorted now.
    const int sort = line[2] == "0" ? 0 : 1;
    countryErrorsWindow_->SetSortChoice(sort);
    ignoredWindow_->SetSortChoice(sort);

    fileNameBox_->setText(QString::fromStdString(line[3]));

    // A size that is no number reaches the general error report; the lines after it are not
    // applied.
    int w = width();
    int h = height();
    if (!line[4].empty()) {
        h = StrToInt(line[4]);
        resize(w, h);
    }
    if (!line[5].empty()) {
        w = StrToInt(line[5]);
        resize(w, h);
    }
    FitOnScreen(QSize(w, h));
    placeByCallAction_->setChecked(line[6] != "FALSE");
    SetConfirmedChoice(ParseConfirmedBy(line[7]).value_or(ConfirmedBy::Any));
    if (stored->readFailed) SaveSettings();
}

}  // namespace zelvora
