/*
 * Starts the main window for a test, drives an analysis to its end and reads back what the user
 * would see. StartedForm registers the recording dialogs, builds the window, looks up its controls
 * by object name and lets the deferred start-up run; only then does the fixture write a log and
 * click Analyze. Waiting is done by polling with a time limit while events keep flowing, and a
 * wait that runs out throws. Dialogs and network requests are recorded instead of carried out, so
 * a test can check them afterwards. Separate helpers read lists, menus, scroll bars and the output
 * of command-line tools.
 */
#include "WindowTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <stdexcept>

#include "reference/CountryListFile.h"
#include "ui/AboutForm.h"
#include "ui/ErrorReportingApplication.h"
#include "ui/RadioGroup.h"
#include "ui/SetAsideListForm.h"
#include "ui/UnconfirmedList.h"

namespace zelvora::test {

QByteArray BuiltInList() {
    const auto list = BuiltInCountryList();
    // The length is passed along, so the text needs no terminating null, and the bytes are copied
    // into the array.
    return QByteArray(list.data(), static_cast<qsizetype>(list.size()));
}

// Child throws for the first name it cannot find, so a finished object has no null control. The
// pointers are borrowed from the window and are valid only while it lives.
MainWindowControls::MainWindowControls(const MainWindow& w)
    : LogFilePanel(Child<QFrame>(w, "LogFilePanel")),
      FileName(Child<QLineEdit>(w, "FileName")),
      FindURLdir(Child<QPushButton>(w, "FindURLdir")),
      AnalyzeBtn(Child<QPushButton>(w, "AnalyzeBtn")),
      IdentityPanel(Child<QFrame>(w, "IdentityPanel")),
      RecordNumLabel(Child<QLabel>(w, "RecordNumLabel")),
      CountryDateLabel(Child<QLabel>(w, "CountryDateLabel")),
      PrefixDateLabel(Child<QLabel>(w, "PrefixDateLabel")),
      AwardPanel(Child<QFrame>(w, "AwardPanel")),
      DXCheck(Child<QCheckBox>(w, "DXCheck")),
      StateCheck(Child<QCheckBox>(w, "StateCheck")),
      RadioBandBtn(Child<RadioButtonGroup>(w, "RadioBandBtn")),
      RadioModeBtn(Child<RadioButtonGroup>(w, "RadioModeBtn")),
      ResultsPanel(Child<QFrame>(w, "ResultsPanel")),
      AnalysisTypeLabel(Child<QLabel>(w, "AnalysisTypeLabel")),
      ConfirmedLabel(Child<QLabel>(w, "ConfirmedLabel")),
      UnconfirmedLabel(Child<QLabel>(w, "UnconfirmedLabel")),
      NeededLabel(Child<QLabel>(w, "NeededLabel")),
      RichEditConfirmed(Child<QTextEdit>(w, "RichEditConfirmed")),
      RichEditUnconfirmed(Child<UnconfirmedList>(w, "RichEditUnconfirmed")),
      RichEditNeeded(Child<QTextEdit>(w, "RichEditNeeded")),
      ClickforDetailsLabel(Child<QLabel>(w, "ClickforDetailsLabel")),
      StatusBar1(Child<QStatusBar>(w, "StatusBar1")),
      StatusPanel(Child<QLabel>(w, "StatusPanel")),
      ProgressBar1(Child<QProgressBar>(w, "ProgressBar1")),
      CancelAnalysisButton(Child<QPushButton>(w, "CancelAnalysisButton")),
      Load(Child<QTimer>(w, "Load")),
      OpenADIFFile1(Child<QAction>(w, "OpenADIFFile1")),
      MoreBands1(Child<QAction>(w, "MoreBands1")),
      CountriesFromCallSigns1(Child<QAction>(w, "CountriesFromCallSigns1")),
      Print1(Child<QAction>(w, "Print1")),
      UpdateCountryFile1(Child<QAction>(w, "UpdateCountryFile1")),
      Exit1(Child<QAction>(w, "Exit1")),
      CountryErrors1(Child<QAction>(w, "CountryErrors1")),
      CountryList1(Child<QAction>(w, "CountryList1")),
      IgnoredCountries1(Child<QAction>(w, "IgnoredCountries1")),
      ViewQRZ(Child<QAction>(w, "ViewQRZ")),
      Summary1(Child<QAction>(w, "Summary1")),
      CopyConfirmedList1(Child<QAction>(w, "CopyConfirmedList1")),
      CopyUnconfirmedList1(Child<QAction>(w, "CopyUnconfirmedList1")),
      CopyNeededList1(Child<QAction>(w, "CopyNeededList1")),
      About1(Child<QAction>(w, "About1")),
      Help1(Child<QAction>(w, "Help1")),
      ReleaseNotes1(Child<QAction>(w, "ReleaseNotes1")),
      CopyAllConfirmed(Child<QAction>(w, "CopyAllConfirmed")),
      CopyCallSigns1(Child<QAction>(w, "CopyCallSigns1")),
      CopyAllUnconfirmed(Child<QAction>(w, "CopyAllUnconfirmed")),
      CopySelection3(Child<QAction>(w, "CopySelection3")),
      CopyAllNeeded(Child<QAction>(w, "CopyAllNeeded")),
      AboutForm(Child<AboutWindow>(w, "AboutForm")),
      CountryErrorsForm(Child<CountryErrorsWindow>(w, "CountryErrorsForm")),
      IgnoredCountriesForm(Child<IgnoredCountriesWindow>(w, "IgnoredCountriesForm")) {}

std::array<QTextEdit*, 3> MainWindowControls::ResultListBoxes() const {
    return {RichEditConfirmed, RichEditUnconfirmed, RichEditNeeded};
}

void AnalysisWindowTest::SetUp() {
    // Written before the window is made, because the window gets this folder as its documents
    // folder.
    folder.Write(QStringLiteral("CountryIDs.txt"), BuiltInList());
    form = std::make_unique<StartedForm>(QuietOptions(folder.Path(), network));
}

void AnalysisWindowTest::Analyze(const std::string& log) {
    Ui().FileName->setText(folder.Write(QStringLiteral("log.adi"), QByteArray::fromStdString(log)));
    form->AnalyzeAndWait();
}

QString RunTool(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    // Also false when the program could not be started. Both checks only record a failure, so the
    // output is still returned.
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
    // Fonts set "fi" as one ligature glyph; read it back as two letters.
    return QString::fromUtf8(process.readAllStandardOutput())
        .normalized(QString::NormalizationForm_KC);
}

bool RecordingWindowDialogs::AskPrint(QPrinter& printer) {
    ++PrintQuestions;
    // Taken before the possible refusal, so a test can check the document name without printing
    // anything.
    PrintDocName = printer.docName();
    if (!PrintToPdf) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*PrintToPdf);
    return true;
}

void RecordingWindowDialogs::ShowModal(QDialog& window) {
    // Recorded before the window is shown, so OnModal already finds this window as the last entry.
    ModalWindows.push_back(window.objectName().toStdString());
    window.show();
    QApplication::processEvents();
    if (OnModal) OnModal(window);
    window.close();
}

MainWindowOptions QuietOptions(const QString& documentsFolder, QuietNetwork& network,
                               QStringList arguments) {
    MainWindowOptions options;
    options.Arguments = std::move(arguments);
    options.DocumentsFolder = documentsFolder;
    options.Download = [&network](const std::string& url, const std::string&) {
        network.Downloads.push_back(url);
        return false;
    };
    options.ServerURL = QuietServer;
    // The answer is given inside the call itself, with no offer, so a test never has to wait for
    // an update check.
    options.CheckForUpdate = [&network](const std::string&,
                                        std::function<void(UpdateOffer)> answered) {
        ++network.UpdateChecks;
        answered(nullptr);
    };
    return options;
}

namespace {
ErrorReportingApplication* App() {
    // Null when the running application is of another class, which is why callers test it before
    // use.
    return dynamic_cast<ErrorReportingApplication*>(qApp);
}
}  // namespace

StartedForm::StartedForm(MainWindowOptions options, bool waitForStartUp) {
    // Registered before the window is built, so that errors reported during its construction
    // already reach these dialogs.
    if (App()) App()->SetErrorDialogs(&dialogs);
    form = std::make_unique<MainWindow>(session, dialogs, std::move(options));
    // Has to come before the wait below, which watches the Load timer through ui.
    ui = MainWindowControls(*form);
    form->show();
    if (waitForStartUp) WaitForStartUp();
}

StartedForm::~StartedForm() {
    // The window was given references to session and dialogs, so it goes first, while both still
    // exist.
    form.reset();
    if (App() && App()->ErrorDialogs() == &dialogs) App()->SetErrorDialogs(nullptr);
}

void StartedForm::WaitForStartUp() {
    if (!QTest::qWaitFor([this] { return !ui.Load->isActive(); }, 5000))
        throw std::runtime_error("the start-up sequence did not run");
    // Handles what the start-up sequence itself has posted, so the caller finds a settled window.
    QApplication::processEvents();
}

void StartedForm::WaitForAnalysis() {
    // qWaitFor runs the event loop between checks, so the window can take in the outcome while the
    // test waits.
    if (!QTest::qWaitFor([this] { return !form->AnalysisRunning(); }, 30000))
        throw std::runtime_error("the analysis did not end");
}

void StartedForm::AnalyzeAndWait() {
    // A click that starts no analysis makes the wait return at once.
    ui.AnalyzeBtn->click();
    WaitForAnalysis();
}

HandleAndTrack HandleAndTrackGrey(QScrollBar* bar) {
    if (bar->maximum() <= bar->minimum()) throw std::runtime_error("the bar does not scroll");
    QStyleOptionSlider option;
    // The style option is filled by hand because the bar's own initStyleOption is protected.
    // Slider position and value are set alike, so the handle is computed where the bar draws it at
    // rest.
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                      QStyle::SC_ScrollBarSlider, bar);
    const QRect track = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                     QStyle::SC_ScrollBarGroove, bar);
    if (handle.bottom() + 4 >= track.bottom())
        throw std::runtime_error("no track shows below the handle");
    const QImage picture = bar->grab().toImage();
    // The first sample is the middle of the handle, the second lies halfway between the lower ends
    // of handle and track.
    return {qGray(picture.pixel(handle.center())),
            qGray(picture.pixel(track.center().x(), (handle.bottom() + track.bottom()) / 2))};
}

std::vector<std::string> Lines(const QTextEdit* list) {
    std::vector<std::string> lines;
    // Needed because splitting an empty text gives one empty string, not none. Blank lines inside
    // a list are kept: "a", an empty line and "b" make three entries.
    if (list->document()->isEmpty()) return lines;
    for (const QString& line : list->toPlainText().split(QLatin1Char('\n')))
        lines.push_back(line.toStdString());
    return lines;
}

OpenedMenu MenuOpenedByKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers,
                           const std::function<void(QWidget& menu)>& inMenu) {
    OpenedMenu opened;
    // Queued before the key press, since the menu runs its own event loop and keyClick returns
    // only after it closes. The timer fires inside that loop.
    QTimer::singleShot(0, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // With no popup open the result keeps its empty name.
        if (popup == nullptr) return;
        // Read before inMenu acts, which may close the menu.
        opened = {popup->objectName(), popup->pos()};
        // A given inMenu has to end the menu itself, by choosing an entry or closing it; otherwise
        // the menu's loop goes on and the key press does not return.
        if (inMenu)
            inMenu(*popup);
        else
            popup->close();
    });
    QTest::keyClick(widget, key, modifiers);
    return opened;
}

}  // namespace zelvora::test
