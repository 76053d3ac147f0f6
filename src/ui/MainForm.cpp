#include "ui/MainForm.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include "engine/Analysis.h"
#include "engine/AnalysisTexts.h"
#include "engine/AwardSummary.h"
#include "engine/QsoDetails.h"
#include "engine/ResultLists.h"
#include "reference/ReferenceTables.h"
#include "reference/ServerAddress.h"
#include "ui/AboutForm.h"
#include "ui/AppInfo.h"
#include "ui/CountryListViewForm.h"
#include "ui/ErrorReportingApplication.h"
#include "ui/HelpForm.h"
#include "ui/ListLines.h"
#include "ui/RadioGroup.h"
#include "ui/ReleaseNotesForm.h"
#include "ui/SetAsideListForm.h"
#include "ui/SummaryForm.h"
#include "ui/UnconfirmedList.h"

#ifdef ZELVORA_HAVE_NET
#include "net/Download.h"
#include "net/UpdateCheck.h"
#endif

// The program's pictures live in the window library, which the linker would otherwise leave
// out of the program.
static void InitPictures() {
    Q_INIT_RESOURCE(zelvora);
}

namespace zelvora {

namespace {

// $XDG_DATA_HOME, or ~/.local/share when it is unset or, against the rules, relative.
QString XdgDataHome() {
    const QString set = qEnvironmentVariable("XDG_DATA_HOME");
    if (!set.isEmpty() && QDir::isAbsolutePath(set)) return QDir::cleanPath(set);
    return QDir::homePath() + QStringLiteral("/.local/share");
}

bool IsAdifFile(const QUrl& url) {
    return url.isLocalFile() &&
           url.toLocalFile().endsWith(QStringLiteral(".adi"), Qt::CaseInsensitive);
}

}  // namespace

MainFormOptions ProgramOptions(const QStringList& arguments) {
    MainFormOptions options;
    options.SystemPrefixFile = SystemPrefixFile;
    options.Arguments = arguments;
    options.DocumentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    options.HomeFolder = QDir::homePath();
    options.DataFolder = XdgDataHome() + QStringLiteral("/Zelvora");
    options.ServerURL = ServerBaseUrl();
    return options;
}

CommandLine ParseCommandLine(const QStringList& arguments) {
    CommandLine line;
    qsizetype next = 0;
    if (!arguments.isEmpty() && arguments.constFirst() == QStringLiteral("0")) {
        line.UpdateCheckOff = true;
        next = 1;
    }
    if (next < arguments.size()) line.LogFile = arguments.at(next);
    return line;
}

QString DesktopRuleFolder(const QString& startFolder) {
    const QFileInfo start(QDir::cleanPath(startFolder));
    if (start.fileName() != QLatin1String("Desktop")) return startFolder;
    const QString documents = QDir(start.absolutePath()).filePath(QStringLiteral("Documents"));
    return QFileInfo(documents).isDir() ? documents : startFolder;
}

TForm1::TForm1(Session& session, UiDialogService& dialogs, MainFormOptions options, QWidget* parent)
    : QMainWindow(parent),
      session_(session),
      dialogs_(dialogs),
      options_(std::move(options)),
      analysis_(std::make_unique<BackgroundAnalysis>(options_.Analyze)) {
    InitPictures();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zelvora"));
    setAcceptDrops(true);
    PreferredDir = options_.DocumentsFolder;
    commandLine_ = ParseCommandLine(options_.Arguments);
    // Before the start-up changes the current folder.
    if (!commandLine_.LogFile.isEmpty())
        logArgumentPath_ = QFileInfo(commandLine_.LogFile).absoluteFilePath();

    BuildControls();
    BuildMenus();
    connect(RichEditUnconfirmed, &UnconfirmedList::QrzPageRequested, this,
            [this](const QString& call) { dialogs_.OpenUrl(QrzUrl(call.toStdString())); });

    // The secondary windows exist before the main window is first shown.
    AboutForm = new TAboutForm(dialogs_, this);
    HelpForm = new THelpForm(this);
    ReleaseNotesForm = new TReleaseNotesForm(this);
    IgnoredCountriesForm = new TIgnoredCountriesForm(dialogs_, this);
    CountryListViewForm = new TCountryListViewForm(this);
    CountryErrorsForm = new TCountryErrorsForm(dialogs_, this);
    SummaryForm = new TSummaryForm(dialogs_, this);

    resize(DesignClientWidth, DesignClientHeight + menuBar()->sizeHint().height());
    setMinimumSize(minW, minH);

    Load = new QTimer(this);
    Load->setObjectName(QStringLiteral("Load"));
    Load->setInterval(100);
    Load->setSingleShot(true);
    connect(Load, &QTimer::timeout, this, &TForm1::LoadTimer);
    Load->start();

    progressPoll_ = new QTimer(this);
    progressPoll_->setInterval(50);
    connect(progressPoll_, &QTimer::timeout, this,
            [this] { ProgressBar1->setValue(analysis_->PerMille()); });
    cancelKey_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    cancelKey_->setEnabled(false);
    connect(cancelKey_, &QShortcut::activated, this, &TForm1::CancelAnalysisClick);
}

TForm1::~TForm1() {
    // The worker ends before the window it reports to.
    analysis_.reset();
    runHold_.reset();
}

void TForm1::UseNetwork() {
#ifdef ZELVORA_HAVE_NET
    if (options_.ServerURL.empty()) return;
    options_.Download = MakeDownloadFunction(*this);
    options_.CheckForUpdate = [this](const std::string& CurrentVer,
                                     std::function<void(UpdateOffer)> answered) {
        UpdateCheckOptions check;
        check.URL = UpdateURL(options_.ServerURL);
        StartUpdateCheck(this, CurrentVer, *this, dialogs_, std::move(answered), check);
    };
#endif
}

// Start-up and closing.

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (event->spontaneous()) return;
    if (!placed_) {
        placed_ = true;
        if (const QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
    }
    FormShow();
}

void TForm1::FormShow() {
    const QString version = QString::fromStdString(FileVersion());
    AboutForm->setVersionText(QStringLiteral("Version ") + version);
    AboutForm->setCopyrightText(QString::fromStdString(LegalCopyright()));
    setWindowTitle(QStringLiteral("Zelvora - Version ") + version);
    HelpForm->loadHelp();
}

void TForm1::LoadTimer() {
    SuppressWarning = false;
    session_.CountryFlags.CountryFileExists = false;
    AnalyzeBtn->setEnabled(false);
    session_.CountryFlags.CountriesLoaded = false;
    session_.Result.reset();
    Load->stop();
    session_.Reference.SetBandList(false);  // the radio items stay as designed

    // Started by a desktop launcher: the program's own folder takes the place of the home
    // folder before the country file is looked for, so that its date and the first-run notice
    // follow the file the program will use.
    const bool fromHome = StartedInHomeFolder();
    if (fromHome) {
        QDir().mkpath(options_.DataFolder);
        QDir::setCurrent(options_.DataFolder);  // a failure is ignored, as for Documents
    }

    GetCountryListDate(session_.CountryFlags, CountryFileName, *this);

    // The notice waits for the update check, since an update fetched now suppresses it; the
    // check runs in the background and the window stays usable meanwhile.
    noticeDue_ = !session_.CountryFlags.CountryFileExists;
    if (!commandLine_.UpdateCheckOff && !options_.ServerURL.empty() && options_.CheckForUpdate) {
        updateCheckWaiting_ = true;
        options_.CheckForUpdate(
            FileVersion(), [this](UpdateOffer offer) { UpdateCheckAnswered(std::move(offer)); });
    }
    RunHeldMessages();

    {
        const MessageHold hold(*this);
        const QString dir = QDir::currentPath();
        PreferredDir = options_.DocumentsFolder;
        if (fromHome) {
            AppDir = options_.DataFolder;
        } else {
            AppDir = DesktopRuleFolder(dir);
            if (AppDir != dir) QDir::setCurrent(AppDir);  // a failure is ignored
        }
        ReadSettings();
        LoadPrefixes();
    }
    OpenLogArgument();
}

bool TForm1::StartedInHomeFolder() const {
    if (options_.HomeFolder.isEmpty() || options_.DataFolder.isEmpty()) return false;
    const QString home = QFileInfo(options_.HomeFolder).canonicalFilePath();
    return !home.isEmpty() && QFileInfo(QDir::currentPath()).canonicalFilePath() == home;
}

// A log named on the command line is opened as a dropped one and analysed at once.
void TForm1::OpenLogArgument() {
    if (logArgumentPath_.isEmpty()) return;
    if (!QFileInfo::exists(logArgumentPath_)) {
        dialogs_.ShowMessage(MessageKind::Error,
                             "File \"" + logArgumentPath_.toStdString() + "\" Not Found.");
        return;
    }
    TakeLogFile(logArgumentPath_);
    AnalyzeBtnClick();
}

void TForm1::UpdateCheckAnswered(UpdateOffer offer) {
    updateCheckWaiting_ = false;
    updateOffer_ = std::move(offer);
    RunHeldMessages();
}

void TForm1::RunHeldMessages() {
    if (messageHolds_ > 0 || runningHeld_) return;
    runningHeld_ = true;
    if (updateOffer_) {
        const UpdateOffer offer = std::move(updateOffer_);
        updateOffer_ = nullptr;
        // A file the check cannot write ends the check only.
        try {
            offer(SuppressWarning);
        } catch (const std::exception& error) {
            ReportError(&dialogs_, error);
        }
    }
    if (noticeDue_ && !updateCheckWaiting_) {
        noticeDue_ = false;
        if (!SuppressWarning) dialogs_.ShowMessage(MessageKind::Information, FirstRunNoticeText);
    }
    runningHeld_ = false;
}

TForm1::MessageHold::MessageHold(TForm1& form) : form_(form) {
    ++form_.messageHolds_;
}

TForm1::MessageHold::~MessageHold() {
    // From the event loop, once the handler that held them has returned.
    if (--form_.messageHolds_ == 0 && (form_.updateOffer_ || form_.noticeDue_))
        QTimer::singleShot(0, &form_, [form = &form_] { form->RunHeldMessages(); });
}

void TForm1::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TForm1::FormClose() {
    SaveSettings();
}

void TForm1::Exit1Click() {
    close();
}

// The log file and the analysis.

void TForm1::FindDirectoryClick() {
    const MessageHold hold(*this);
    const auto chosen = dialogs_.AskOpenFileName("ADIF File to Import:", "ADIF file (*.adi)|*.adi",
                                                 PreferredDir.toStdString());
    if (!chosen) return;
    TakeLogFile(QString::fromStdString(*chosen));
}

void TForm1::TakeLogFile(const QString& path) {
    FileName->setText(path);
    FileNameChange();  // choosing the same file again resets as well
    PreferredDir = QFileInfo(path).absolutePath() + QLatin1Char('/');
    AnalyzeBtn->setFocus();
}

void TForm1::FileNameChange() {
    // A run of the previous log would show it under the new name.
    StopAnalysis();
    DiscardAnalysis();
    AnalyzeBtn->setEnabled(true);
}

void TForm1::DiscardAnalysis() {
    session_.Result.reset();
    CountryErrors1->setEnabled(false);
    IgnoredCountries1->setEnabled(false);
    CountryErrorsForm->SetList(nullptr);
    IgnoredCountriesForm->SetList(nullptr);
    ResetData();
    Print1->setEnabled(false);
    ViewQRZ->setEnabled(false);
    Summary1->setEnabled(false);
    ClickforDetailsLabel->hide();
    SetRecordsAnalyzed("Records Analyzed: 0");
    ConfirmedLabel->setText(QStringLiteral("Confirmed"));
    // Not the design's "Worked But Unconfirmed": the reset names it as the analysis does.
    UnconfirmedLabel->setText(QStringLiteral("Unconfirmed But Needed"));
    NeededLabel->setText(QStringLiteral("Unworked Needed"));
    for (QLabel* label : {ConfirmedLabel, UnconfirmedLabel, NeededLabel}) label->adjustSize();
}

CountryFileOptions TForm1::CountryOptions() const {
    CountryFileOptions options;
    options.CountryURL = CountryURL(options_.ServerURL);
    options.Download = options_.Download;
    return options;
}

void TForm1::AnalyzeBtnClick() {
    StopAnalysis();
    const MessageHold hold(*this);
    LoadPrefixes();  // a newer file may have been put in place since
    // On this thread: it may download the list and ask the user.
    try {
        LoadCountries(session_.Reference, session_.CountryFlags, CountryOptions(), *this, dialogs_);
    } catch (const std::exception& error) {  // a downloaded list that cannot be written
        ReportError(&dialogs_, error);
        return;
    }

    // Copies: a band list, country list or prefix file changed meanwhile does not reach the run.
    analysis_->Start(FileName->text().toStdString(),
                     std::make_shared<const ReferenceData>(session_.Reference),
                     std::make_shared<const CallSignLookup>(session_.Calls),
                     [this](AnalysisOutcome outcome) { AnalysisDone(std::move(outcome)); });
    runHold_.emplace(*this);
    CancelAnalysisButton->show();
    ProgressStart(1000);
    cancelKey_->setEnabled(true);
    UpdateStatus(AnalyzingStatusText);
    progressPoll_->start();
}

bool TForm1::AnalysisRunning() const {
    return analysis_->Running();
}

void TForm1::CancelAnalysisClick() {
    StopAnalysis();
}

void TForm1::StopAnalysis() {
    if (!analysis_->Running()) return;
    analysis_->Cancel();
    HideRunProgress();
    runHold_.reset();
}

void TForm1::HideRunProgress() {
    progressPoll_->stop();
    cancelKey_->setEnabled(false);
    CancelAnalysisButton->hide();
    ProgressHide();
    UpdateStatus("");
}

void TForm1::AnalysisDone(AnalysisOutcome outcome) {
    HideRunProgress();
    if (!outcome.result) {
        // A failed run leaves nothing of the previous analysis that could pass for this log's.
        if (outcome.error && outcome.error->kind == AnalysisError::Kind::Failed) {
            DiscardAnalysis();
            dialogs_.ShowMessage(MessageKind::Error, outcome.error->message);
        }
        if (!analysis_->Running()) runHold_.reset();
        return;
    }
    const std::shared_ptr<const AnalysisResult> result = std::move(outcome.result);
    session_.Result = result;
    SetRecordsAnalyzed(RecordsAnalyzedText(result->Records));
    CountryErrorsForm->SetList({result, &result->SetAside.CountryErrors});
    IgnoredCountriesForm->SetList({result, &result->SetAside.Ignored});
    EndOfRunReport(*result, *this, dialogs_);
    // The report's windows are modal; another log or run may have been chosen meanwhile.
    if (session_.Result == result) DisplayData();
    if (!analysis_->Running()) runHold_.reset();
}

void TForm1::ResetData() {
    RichEditConfirmed->clear();
    RichEditNeeded->clear();
    RichEditUnconfirmed->ClearLines();
    shownResult_.reset();
    shownLists_ = {};
}

void TForm1::DisplayData() {
    if (!session_.Result) return;
    UpdateStatus("Analyzing log...");
    ResetData();
    const AnalysisKind kind = DXCheck->isChecked() ? AnalysisKind::DX : AnalysisKind::WAS;
    shownResult_ = session_.Result;
    shownLists_ =
        BuildResultLists(*shownResult_, kind, RadioBandBtn->ItemIndex(), RadioModeBtn->ItemIndex());
    const ResultLists& lists = shownLists_;

    AnalysisTypeLabel->setText(QString::fromStdString(lists.AnalysisTypeLabel));
    ShowLines(RichEditConfirmed, lists.Confirmed);
    RichEditUnconfirmed->SetLines(shownResult_, lists);
    ShowLines(RichEditNeeded, lists.Needed);

    ConfirmedLabel->setText(QString::fromStdString(lists.ConfirmedLabel));
    UnconfirmedLabel->setText(QString::fromStdString(lists.UnconfirmedLabel));
    NeededLabel->setText(QString::fromStdString(lists.NeededLabel));
    for (QLabel* label : {ConfirmedLabel, UnconfirmedLabel, NeededLabel}) label->adjustSize();

    for (QTextEdit* list : ResultListBoxes()) {
        list->setFocus();
        list->moveCursor(QTextCursor::Start);
        list->ensureCursorVisible();
    }
    UpdateStatus("");
    Print1->setEnabled(true);
    ViewQRZ->setEnabled(true);
    Summary1->setEnabled(true);
    ClickforDetailsLabel->setVisible(lists.ShowClickForDetails);
    if (!lists.NoRecordsNotice.empty())
        dialogs_.ShowMessage(MessageKind::Information, lists.NoRecordsNotice);
    else if (lists.QslWarningDue)
        dialogs_.ShowMessage(MessageKind::Information, QslWarningText);
}

bool TForm1::MoreBands() const {
    return session_.Reference.MoreBands();
}

void TForm1::SetBandList(bool extended) {
    session_.Reference.SetBandList(extended);
    QStringList items;
    for (int i = 0; i < session_.Reference.Bands; ++i)
        items << QString::fromStdString(session_.Reference.Band[static_cast<std::size_t>(i)]);
    RadioBandBtn->SetItems(items);
    RadioBandBtn->SetItemIndex(0);
    MoreBands1->setText(extended ? QStringLiteral("Less &Bands") : QStringLiteral("More &Bands"));
}

void TForm1::MoreBands1Click() {
    FileNameChange();
    SetBandList(!MoreBands());
}

// The lists were made with or without placing by call sign: they are cleared, as for a
// change of band list.
void TForm1::CountriesFromCallSigns1Click() {
    FileNameChange();
    LoadPrefixes();
}

void TForm1::LoadPrefixes() {
    QString text = QStringLiteral("Prefix File: off");
    QString path;
    if (CountriesFromCallSigns1->isChecked()) {
        path = QString::fromStdString(LoadPrefixFile(
            session_.Calls, PrefixFileCandidates(AppDir.toStdString(), options_.SystemPrefixFile)));
        text = QStringLiteral("Prefix File: none");
    } else {
        session_.Calls.Clear();
    }
    if (!path.isEmpty()) {
        // The file's own version date; its modification time when it has none.
        QDate date = QDate::fromString(QString::fromStdString(session_.Calls.Version()),
                                       QStringLiteral("yyyyMMdd"));
        if (!date.isValid()) date = QFileInfo(path).lastModified().date();
        text = DateLabelText(QStringLiteral("Prefix File Date: "), date);
    }
    FitIdentityLabel(PrefixDateLabel, text);
    PrefixDateLabel->setToolTip(path);
}

void TForm1::RadioBandBtnClick() {
    if (session_.Result) DisplayData();
}

void TForm1::RadioModeBtnClick() {
    if (session_.Result) DisplayData();
}

// The two boxes act as one two-way switch; the lists are redisplayed once per click.
void TForm1::DXCheckClick() {
    StateCheck->setChecked(!DXCheck->isChecked());
    if (session_.Result) DisplayData();
}

void TForm1::StateCheckClick() {
    DXCheck->setChecked(!StateCheck->isChecked());
    if (session_.Result) DisplayData();
}

void TForm1::UpdateCountryFile1Click() {
    const MessageHold hold(*this);
    const int loads = session_.Reference.CountryListLoads();
    UpdateCountryFile(session_.Reference, session_.CountryFlags, CountryOptions(), *this, dialogs_);
    // The analysis on screen, or the one running, was made with the old list: it goes as with
    // a new log file.
    if ((session_.Result || AnalysisRunning()) && session_.Reference.CountryListLoads() != loads) {
        FileNameChange();
        UpdateStatus(CountryListChangedText);
    }
}

// Secondary windows.

void TForm1::About1Click() {
    dialogs_.ShowModal(*AboutForm);
}

void TForm1::Help1Click() {
    dialogs_.ShowModal(*HelpForm);
}

void TForm1::ReleaseNotes1Click() {
    dialogs_.ShowModal(*ReleaseNotesForm);
}

void TForm1::CountryErrors1Click() {
    dialogs_.ShowModal(*CountryErrorsForm);
}

void TForm1::IgnoredCountries1Click() {
    dialogs_.ShowModal(*IgnoredCountriesForm);
}

void TForm1::CountryList1Click() {
    dialogs_.ShowModal(*CountryListViewForm);
}

// The award and band list the main window shows now.
void TForm1::Summary1Click() {
    const AnalysisKind kind = DXCheck->isChecked() ? AnalysisKind::DX : AnalysisKind::WAS;
    if (!session_.Result) return;
    SummaryForm->SetSummary(BuildAwardSummary(*session_.Result, kind), FileName->text());
    dialogs_.ShowModal(*SummaryForm);
}

// QSO details and QRZ pages of the unconfirmed list.

void TForm1::RichEditUnconfirmedClick() {
    RichEditUnconfirmed->ShowLineDetails();
}

void TForm1::OpenQRZpages() {
    RichEditUnconfirmed->OpenQrzPages();
}

void TForm1::ViewQRZClick() {
    if (RichEditUnconfirmed->HasFocusedLines())
        OpenQRZpages();
    else
        dialogs_.ShowMessage(MessageKind::Warning, NoCallSelectedText);
}

// Drag and drop of a log.

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && IsAdifFile(urls.constFirst())) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !IsAdifFile(urls.constFirst())) return;
    TakeLogFile(urls.constFirst().toLocalFile());
    event->acceptProposedAction();
}

}  // namespace zelvora
