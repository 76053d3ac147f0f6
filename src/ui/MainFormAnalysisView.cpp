// TForm1 as the engine's view: status line, progress, labels and menu states.
#include <QAction>
#include <QDateTime>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <algorithm>

#include "ui/CountryListViewForm.h"
#include "ui/MainForm.h"
#include "ui/SetAsideListForm.h"
#include "ui/UiDialogService.h"

namespace zelvora {

// Keeps the full text in statusText_, so PlaceStatusLine can shorten it afresh for a new width.
// repaint() draws at once instead of waiting for the event loop, so the message shows even while
// the caller is busy.
void TForm1::UpdateStatus(const std::string& text) {
    statusText_ = QString::fromStdString(text);
    PlaceStatusLine();
    StatusBar1->repaint();
}

void TForm1::ProgressStart(int maximum) {
    // At least 1, because a QProgressBar with minimum and maximum both 0 shows a busy animation
    // instead of a value.
    ProgressBar1->setMaximum(std::max(maximum, 1));
    ProgressBar1->setValue(0);
    // Shown before PlaceStatusLine, which reserves room for the bar only if it is not hidden.
    ProgressBar1->show();
    PlaceStatusLine();
    ProgressBar1->raise();
}

void TForm1::ProgressHide() {
    ProgressBar1->hide();
    PlaceStatusLine();
}

void TForm1::SetRecordsAnalyzed(const std::string& labelText) {
    FitIdentityLabel(RecordNumLabel, QString::fromStdString(labelText));
}

void TForm1::SetCountryErrorsEnabled(bool enabled) {
    CountryErrors1->setEnabled(enabled);
}

void TForm1::SetIgnoredCountriesEnabled(bool enabled) {
    IgnoredCountries1->setEnabled(enabled);
}

void TForm1::ShowCountryErrors() {
    dialogs_.ShowModal(*CountryErrorsForm);
}

void TForm1::CountryListLoaded() {
    CountryListViewForm->setCountries(session_.Reference.Country());
    CountryList1->setEnabled(true);
}

void TForm1::SetCountryListDate(std::time_t modified) {
    // Converted in local time, so the day can differ between time zones.
    const QDate date = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(modified)).date();
    FitIdentityLabel(CountryDateLabel, DateLabelText(QStringLiteral("Country List Date: "), date));
    CountryDateLabel->repaint();
}

}  // namespace zelvora
