// MainWindow as the engine's view: status line, progress, labels and menu states.
#include <QAction>
#include <QDateTime>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <algorithm>

#include "ui/CountryListViewForm.h"
#include "ui/MainWindow.h"
#include "ui/SetAsideListForm.h"
#include "ui/UiDialogService.h"

namespace zelvora {

// Turns what the engine reports into changes on the window: texts go to labels, flags to menu
// actions and the country list to its own window. A change of the status text or the progress bar
// also calls PlaceStatusLine, which shares out the status bar's width anew. Qt allows these widget
// calls on the window's thread only.
void MainWindow::UpdateStatus(const std::string& text) {
    statusText_ = QString::fromStdString(text);
    PlaceStatusLine();
    statusBar_->repaint();
}

void MainWindow::ProgressStart(int maximum) {
    // A maximum of 0 would give the range 0 to 0, which Qt draws as a busy indicator.
    progressBar_->setMaximum(std::max(maximum, 1));
    progressBar_->setValue(0);
    progressBar_->show();
    // Comes after show(), because the room is worked out from isHidden().
    PlaceStatusLine();
    progressBar_->raise();
}

void MainWindow::ProgressHide() {
    progressBar_->hide();
    PlaceStatusLine();
}

void MainWindow::SetRecordsAnalyzed(const std::string& labelText) {
    FitIdentityLabel(recordsLabel_, QString::fromStdString(labelText));
}

void MainWindow::SetCountryErrorsEnabled(bool enabled) {
    countryErrorsAction_->setEnabled(enabled);
}

void MainWindow::SetIgnoredCountriesEnabled(bool enabled) {
    ignoredAction_->setEnabled(enabled);
}

void MainWindow::ShowCountryErrors() {
    dialogs_.ShowModal(*countryErrorsWindow_);
}

void MainWindow::CountryListLoaded() {
    countryListWindow_->setCountries(session_.Reference.Country());
    countryListAction_->setEnabled(true);
}

void MainWindow::SetCountryListDate(std::time_t modified) {
    const QDate date = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(modified)).date();
    FitIdentityLabel(countryDateLabel_, DateLabelText(QStringLiteral("Country List Date: "), date));
    countryDateLabel_->repaint();
}

}  // namespace zelvora
