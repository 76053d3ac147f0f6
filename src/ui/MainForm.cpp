#include "ui/MainForm.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "engine/LogReader.h"
#include "engine/QsoDetails.h"
#include "engine/ResultLists.h"
#include "reference/ReferenceTables.h"
#include "reference/ServerAddress.h"
#include "ui/AboutForm.h"
#include "ui/AppInfo.h"
#include "ui/CountryListViewForm.h"
#include "ui/ErrorReportingApplication.h"
#include "ui/HelpForm.h"
#include "ui/Printing.h"
#include "ui/RadioGroup.h"
#include "ui/ReleaseNotesForm.h"
#include "ui/ScrollBarStyle.h"
#include "ui/SetAsideListForm.h"
#include "ui/SummaryForm.h"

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

// The identity box has a fixed width: a long date ("Country List Date: 15 Dec 2026" in
// some locales) gets a smaller font instead of being cut off.
void FitLabel(QLabel* label, const QString& text, int maxWidth) {
    label->setText(text);
    QFont font = label->font();
    font.setPixelSize(11);
    label->setFont(font);
    label->adjustSize();
    while (label->width() > maxWidth && font.pixelSize() > 8) {
        font.setPixelSize(font.pixelSize() - 1);
        label->setFont(font);
        label->adjustSize();
    }
}

QFont PixelFont(const QFont& base, int pixels, bool bold) {
    QFont font = base;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFrame* NewPanel(QWidget* parent, const char* name, QRect place) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(place);
    return panel;
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text, QPoint at,
                 const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->move(at);
    label->adjustSize();
    return label;
}

QTextEdit* NewList(QWidget* parent, const char* name, QRect place) {
    auto* list = new QTextEdit(parent);
    list->setObjectName(QLatin1String(name));
    list->setReadOnly(true);
    list->setAcceptDrops(false);
    list->setAcceptRichText(false);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setGeometry(place);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    MarkScrollBarHandles(list);
    return list;
}

// The lines of a list as the user sees them; an empty list has none.
QStringList LinesOf(const QTextEdit* list) {
    if (list->document()->isEmpty()) return {};
    return list->toPlainText().split(QLatin1Char('\n'));
}

void ShowLines(QTextEdit* list, const std::vector<std::string>& lines) {
    QStringList text;
    text.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) text << QString::fromStdString(line);
    list->setPlainText(text.join(QLatin1Char('\n')));
}

QAction* NewAction(QObject* parent, const char* name, const QString& caption) {
    auto* action = new QAction(caption, parent);
    action->setObjectName(QLatin1String(name));
    return action;
}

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
    : QMainWindow(parent), session_(session), dialogs_(dialogs), options_(std::move(options)) {
    InitPictures();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zelvora"));
    setFont(PixelFont(QApplication::font(), 11, false));
    setAcceptDrops(true);
    PreferredDir = options_.DocumentsFolder;
    commandLine_ = ParseCommandLine(options_.Arguments);
    // Before the start-up changes the current folder.
    if (!commandLine_.LogFile.isEmpty())
        logArgumentPath_ = QFileInfo(commandLine_.LogFile).absoluteFilePath();

    BuildControls();
    BuildMenus();

    // The secondary windows exist before the main window is first shown.
    AboutForm = new TAboutForm(dialogs_, this);
    HelpForm = new THelpForm(this);
    ReleaseNotesForm = new TReleaseNotesForm(this);
    IgnoredCountriesForm = new TIgnoredCountriesForm(session_.SetAside.Ignored, dialogs_, this);
    CountryListViewForm = new TCountryListViewForm(this);
    CountryErrorsForm = new TCountryErrorsForm(session_.SetAside.CountryErrors, dialogs_, this);
    SummaryForm = new TSummaryForm(dialogs_, this);

    resize(DesignClientWidth, DesignClientHeight + menuBar()->sizeHint().height());
    setMinimumSize(minW, minH);

    Load = new QTimer(this);
    Load->setObjectName(QStringLiteral("Load"));
    Load->setInterval(100);
    Load->setSingleShot(true);
    connect(Load, &QTimer::timeout, this, &TForm1::LoadTimer);
    Load->start();
}

TForm1::~TForm1() = default;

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

void TForm1::BuildControls() {
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(client_);
    client_->setContextMenuPolicy(Qt::CustomContextMenu);

    const QFont base = font();
    const QFont bold = PixelFont(base, 11, true);
    const QFont heading = PixelFont(base, 15, true);
    QPalette blue;
    blue.setColor(QPalette::WindowText, Qt::blue);

    // File chooser strip.
    Panel1 = NewPanel(client_, "Panel1", {23, 8, 657, 86});
    ExclusionFileLabel =
        NewLabel(Panel1, "ExclusionFileLabel", QStringLiteral("ADIF File:"), {15, 14}, bold);
    FileName = new QLineEdit(Panel1);
    FileName->setObjectName(QStringLiteral("FileName"));
    FileName->setGeometry(15, 33, 378, 21);
    FindURLdir = new QPushButton(QStringLiteral("Browse"), Panel1);
    FindURLdir->setObjectName(QStringLiteral("FindURLdir"));
    FindURLdir->setGeometry(407, 32, 43, 24);
    FindURLdir->setMinimumWidth(0);
    AnalyzeBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                                 QStringLiteral("&Analyze QSO's"), Panel1);
    AnalyzeBtn->setObjectName(QStringLiteral("AnalyzeBtn"));
    AnalyzeBtn->setGeometry(478, 26, 155, 36);
    AnalyzeBtn->setDefault(true);
    connect(FileName, &QLineEdit::textChanged, this, [this] { FileNameChange(); });
    // Enter in the file name box presses the window's default button.
    connect(FileName, &QLineEdit::returnPressed, AnalyzeBtn, [this] {
        if (AnalyzeBtn->isEnabled()) AnalyzeBtn->click();
    });
    connect(FindURLdir, &QPushButton::clicked, this, &TForm1::FindDirectoryClick);
    connect(AnalyzeBtn, &QPushButton::clicked, this, &TForm1::AnalyzeBtnClick);

    // Identity box.
    Panel3 = NewPanel(client_, "Panel3", {704, 8, 249, 86});
    Title = NewLabel(Panel3, "Title", QStringLiteral("Zelvora"), {94, 10}, heading);
    Title->setPalette(blue);
    Image1 = new QLabel(Panel3);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(12, 10, 64, 64);
    Image1->setScaledContents(true);
    Image1->setPixmap(QPixmap(QStringLiteral(":/icons/zelvora-64.png")));
    RecordNumLabel =
        NewLabel(Panel3, "RecordNumLabel", QStringLiteral("Records Analyzed: 0"), {92, 36}, base);
    CountryDateLabel =
        NewLabel(Panel3, "CountryDateLabel", QStringLiteral("Country File Date: "), {92, 52}, base);
    PrefixDateLabel =
        NewLabel(Panel3, "PrefixDateLabel", QStringLiteral("Prefix File Date: "), {92, 68}, base);

    // DX/WAS switch.
    Panel4 = NewPanel(client_, "Panel4", {704, 110, 249, 61});
    DXCheck = new QCheckBox(QStringLiteral("DX Analysis"), Panel4);
    DXCheck->setObjectName(QStringLiteral("DXCheck"));
    DXCheck->setFont(bold);
    DXCheck->setGeometry(78, 10, 97, 17);
    DXCheck->setChecked(true);
    StateCheck = new QCheckBox(QStringLiteral("WAS Analysis"), Panel4);
    StateCheck->setObjectName(QStringLiteral("StateCheck"));
    StateCheck->setFont(bold);
    StateCheck->setGeometry(78, 33, 114, 17);
    for (QCheckBox* box : {DXCheck, StateCheck})
        box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
    connect(DXCheck, &QCheckBox::clicked, this, &TForm1::DXCheckClick);
    connect(StateCheck, &QCheckBox::clicked, this, &TForm1::StateCheckClick);

    RadioBandBtn = new TRadioGroup(QStringLiteral("Bands"), client_);
    RadioBandBtn->setObjectName(QStringLiteral("RadioBandBtn"));
    RadioBandBtn->setFont(bold);
    RadioBandBtn->setGeometry(704, 175, 113, 339);
    RadioBandBtn->SetItems({QStringLiteral("Mixed"), QStringLiteral("160m"), QStringLiteral("80m"),
                            QStringLiteral("60m"), QStringLiteral("40m"), QStringLiteral("30m"),
                            QStringLiteral("20m"), QStringLiteral("17m"), QStringLiteral("15m"),
                            QStringLiteral("12m"), QStringLiteral("10m"), QStringLiteral("6m"),
                            QStringLiteral("2m")});
    RadioBandBtn->SetItemIndex(0);
    connect(RadioBandBtn, &TRadioGroup::Clicked, this, &TForm1::RadioBandBtnClick);

    RadioModeBtn = new TRadioGroup(QStringLiteral("Mode"), client_);
    RadioModeBtn->setObjectName(QStringLiteral("RadioModeBtn"));
    RadioModeBtn->setFont(bold);
    RadioModeBtn->setGeometry(848, 175, 105, 107);
    RadioModeBtn->SetItems({QStringLiteral("Any"), QStringLiteral("CW"), QStringLiteral("Phone"),
                            QStringLiteral("Digital")});
    RadioModeBtn->SetItemIndex(0);
    connect(RadioModeBtn, &TRadioGroup::Clicked, this, &TForm1::RadioModeBtnClick);

    // Result area.
    Panel2 = NewPanel(client_, "Panel2", {24, 110, 656, 409});
    AnalysisTypeLabel = new QLabel(QStringLiteral("Countries, Mixed, Any Mode"), Panel2);
    AnalysisTypeLabel->setObjectName(QStringLiteral("AnalysisTypeLabel"));
    AnalysisTypeLabel->setFont(heading);
    AnalysisTypeLabel->setPalette(blue);
    AnalysisTypeLabel->setAlignment(Qt::AlignCenter);
    AnalysisTypeLabel->setGeometry(14, 16, 635, 18);
    ConfirmedLabel =
        NewLabel(Panel2, "ConfirmedLabel", QStringLiteral("Confirmed"), {14, 48}, bold);
    UnconfirmedLabel = NewLabel(Panel2, "UnconfirmedLabel",
                                QStringLiteral("Worked But Unconfirmed"), {225, 48}, bold);
    NeededLabel =
        NewLabel(Panel2, "NeededLabel", QStringLiteral("Unworked Needed"), {445, 48}, bold);
    NeededLabel->setToolTip(QStringLiteral("Copy Needed List"));
    RichEditConfirmed = NewList(Panel2, "RichEditConfirmed", {14, 67, 197, 307});
    RichEditUnconfirmed = NewList(Panel2, "RichEditUnconfirmed", {225, 67, 206, 307});
    RichEditUnconfirmed->setLineWrapMode(QTextEdit::NoWrap);
    RichEditUnconfirmed->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEditUnconfirmed->viewport()->installEventFilter(this);
    RichEditUnconfirmed->installEventFilter(this);
    RichEditNeeded = NewList(Panel2, "RichEditNeeded", {445, 67, 199, 307});
    ClickforDetailsLabel = new QLabel(QStringLiteral("Click line for QSO details"), Panel2);
    ClickforDetailsLabel->setObjectName(QStringLiteral("ClickforDetailsLabel"));
    ClickforDetailsLabel->setAlignment(Qt::AlignCenter);
    ClickforDetailsLabel->setGeometry(0, 380, 657, 13);
    QPalette grey;
    grey.setColor(QPalette::WindowText, Qt::gray);
    ClickforDetailsLabel->setPalette(grey);
    ClickforDetailsLabel->hide();

    // Hidden helpers: the printed page, the QSO details of the unconfirmed lines and the
    // built-in country list.
    RichEditPrint = new QTextEdit(client_);
    RichEditPrint->setObjectName(QStringLiteral("RichEditPrint"));
    RichEditPrint->setLineWrapMode(QTextEdit::NoWrap);
    RichEditPrint->setGeometry(23, 479, 653, 66);
    RichEditPrint->hide();
    CountryListBox = new QListWidget(client_);
    CountryListBox->setObjectName(QStringLiteral("CountryListBox"));
    CountryListBox->setGeometry(845, 320, 121, 209);
    CountryListBox->hide();
    DefaultCountryList = new QPlainTextEdit(client_);
    DefaultCountryList->setObjectName(QStringLiteral("DefaultCountryList"));
    DefaultCountryList->setGeometry(704, 552, 262, 185);
    DefaultCountryList->setPlainText(QString::fromUtf8(
        BuiltInCountryList().data(), static_cast<qsizetype>(BuiltInCountryList().size())));
    DefaultCountryList->hide();

    StatusBar1 = new QStatusBar(client_);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusPanel = new QLabel(StatusBar1);
    StatusPanel->setObjectName(QStringLiteral("StatusPanel"));
    StatusPanel->setFixedWidth(StatusPanelMinWidth);
    StatusPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatusBar1->addWidget(StatusPanel);
    StatusBar1->setGeometry(0, DesignClientHeight - 25, DesignClientWidth, 25);
    ProgressBar1 = new QProgressBar(client_);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(85, 584, 150, 17);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();

    // Tab order of the visible controls.
    setTabOrder(RadioBandBtn, RadioModeBtn);
    setTabOrder(RadioModeBtn, StateCheck);
    setTabOrder(StateCheck, DXCheck);
    setTabOrder(DXCheck, RichEditConfirmed);
    setTabOrder(RichEditConfirmed, RichEditUnconfirmed);
    setTabOrder(RichEditUnconfirmed, RichEditNeeded);
    setTabOrder(RichEditNeeded, FindURLdir);
    setTabOrder(FindURLdir, FileName);
    setTabOrder(FileName, AnalyzeBtn);

    client_->installEventFilter(this);  // the resize rule, once every control exists
}

void TForm1::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* File1 = bar->addMenu(QStringLiteral("&File"));
    File1->setObjectName(QStringLiteral("File1"));
    OpenADIFFile1 = NewAction(this, "OpenADIFFile1", QStringLiteral("&Open ADIF File..."));
    MoreBands1 = NewAction(this, "MoreBands1", QStringLiteral("More &Bands"));
    CountriesFromCallSigns1 =
        NewAction(this, "CountriesFromCallSigns1", QStringLiteral("Countries From &Call Signs"));
    CountriesFromCallSigns1->setCheckable(true);
    CountriesFromCallSigns1->setChecked(true);
    Print1 = NewAction(this, "Print1", QStringLiteral("&Print Analysis..."));
    UpdateCountryFile1 =
        NewAction(this, "UpdateCountryFile1", QStringLiteral("Update Country File"));
    Exit1 = NewAction(this, "Exit1", QStringLiteral("E&xit"));
    File1->addAction(OpenADIFFile1);
    File1->addSeparator()->setObjectName(QStringLiteral("N2"));
    File1->addAction(MoreBands1);
    File1->addAction(CountriesFromCallSigns1);
    File1->addAction(Print1);
    File1->addAction(UpdateCountryFile1);
    File1->addSeparator()->setObjectName(QStringLiteral("N1"));
    File1->addAction(Exit1);
    Print1->setEnabled(false);

    QMenu* View1 = bar->addMenu(QStringLiteral("&View"));
    View1->setObjectName(QStringLiteral("View1"));
    CountryErrors1 = NewAction(this, "CountryErrors1", QStringLiteral("&Country Errors"));
    CountryList1 = NewAction(this, "CountryList1", QStringLiteral("Country &List"));
    IgnoredCountries1 = NewAction(this, "IgnoredCountries1", QStringLiteral("&Ignored Countries"));
    ViewQRZ = NewAction(this, "ViewQRZ", QStringLiteral("&Selected Station QRZ Info "));
    for (QAction* action : {CountryErrors1, CountryList1, IgnoredCountries1, ViewQRZ}) {
        View1->addAction(action);
        action->setEnabled(false);
    }
    View1->addSeparator();
    Summary1 = NewAction(this, "Summary1", QStringLiteral("S&ummary"));
    View1->addAction(Summary1);
    Summary1->setEnabled(false);  // until a log has been analysed

    QMenu* Edit1 = bar->addMenu(QStringLiteral("&Copy"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    CopyConfirmedList1 = NewAction(this, "CopyConfirmedList1", QStringLiteral("&Confirmed List"));
    CopyUnconfirmedList1 =
        NewAction(this, "CopyUnconfirmedList1", QStringLiteral("&Unconfirmed List"));
    CopyNeededList1 = NewAction(this, "CopyNeededList1", QStringLiteral("&Needed List"));
    Edit1->addActions({CopyConfirmedList1, CopyUnconfirmedList1, CopyNeededList1});

    QMenu* File2 = bar->addMenu(QStringLiteral("&Help"));
    File2->setObjectName(QStringLiteral("File2"));
    About1 = NewAction(this, "About1", QStringLiteral("&About"));
    Help1 = NewAction(this, "Help1", QStringLiteral("&Help"));
    ReleaseNotes1 = NewAction(this, "ReleaseNotes1", QStringLiteral("&Release Notes"));
    File2->addActions({About1, Help1, ReleaseNotes1});

    connect(OpenADIFFile1, &QAction::triggered, this, &TForm1::FindDirectoryClick);
    connect(MoreBands1, &QAction::triggered, this, &TForm1::MoreBands1Click);
    connect(CountriesFromCallSigns1, &QAction::triggered, this,
            &TForm1::CountriesFromCallSigns1Click);
    connect(Print1, &QAction::triggered, this, &TForm1::Print1Click);
    connect(UpdateCountryFile1, &QAction::triggered, this, &TForm1::UpdateCountryFile1Click);
    connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
    connect(CountryErrors1, &QAction::triggered, this, &TForm1::CountryErrors1Click);
    connect(CountryList1, &QAction::triggered, this, &TForm1::CountryList1Click);
    connect(IgnoredCountries1, &QAction::triggered, this, &TForm1::IgnoredCountries1Click);
    connect(ViewQRZ, &QAction::triggered, this, &TForm1::ViewQRZClick);
    connect(Summary1, &QAction::triggered, this, &TForm1::Summary1Click);
    connect(CopyConfirmedList1, &QAction::triggered, this, &TForm1::CopyConfirmedList1Click);
    connect(CopyUnconfirmedList1, &QAction::triggered, this, &TForm1::CopyUnconfirmedList1Click);
    connect(CopyNeededList1, &QAction::triggered, this, &TForm1::CopyNeededList1Click);
    connect(About1, &QAction::triggered, this, &TForm1::About1Click);
    connect(Help1, &QAction::triggered, this, &TForm1::Help1Click);
    connect(ReleaseNotes1, &QAction::triggered, this, &TForm1::ReleaseNotes1Click);

    // Context menus of the three lists; the window uses the needed list's menu as its own.
    auto popup = [this](const char* name, QTextEdit* list) {
        auto* menu = new QMenu(this);
        menu->setObjectName(QLatin1String(name));
        connect(list, &QWidget::customContextMenuRequested, menu, [menu, list](const QPoint& pos) {
            menu->exec(list->viewport()->mapToGlobal(pos));
        });
        return menu;
    };
    auto item = [](QMenu* menu, QTextEdit* list, const char* name, const QString& caption,
                   const QKeySequence& keys) {
        QAction* action = NewAction(menu, name, caption);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        menu->addAction(action);
        list->addAction(action);
        return action;
    };
    const QKeySequence ctrlC(Qt::CTRL | Qt::Key_C);
    const QKeySequence ctrlShiftC(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    const QKeySequence ctrlAltC(Qt::CTRL | Qt::ALT | Qt::Key_C);

    PopupMenu1 = popup("PopupMenu1", RichEditConfirmed);
    CopySelection1 = item(PopupMenu1, RichEditConfirmed, "CopySelection1",
                          QStringLiteral("Copy &Selection"), ctrlC);
    Copy1 = item(PopupMenu1, RichEditConfirmed, "Copy1", QStringLiteral("Copy &All"), ctrlAltC);
    PopupMenu2 = popup("PopupMenu2", RichEditUnconfirmed);
    CopyCallSigns1 = item(PopupMenu2, RichEditUnconfirmed, "CopyCallSigns1",
                          QStringLiteral("Copy &Call Sign(s)"), ctrlC);
    CopySelection2 = item(PopupMenu2, RichEditUnconfirmed, "CopySelection2",
                          QStringLiteral("Copy &Selection"), ctrlShiftC);
    Copy2 = item(PopupMenu2, RichEditUnconfirmed, "Copy2", QStringLiteral("Copy &All"), ctrlAltC);
    PopupMenu3 = popup("PopupMenu3", RichEditNeeded);
    CopySelection3 = item(PopupMenu3, RichEditNeeded, "CopySelection3",
                          QStringLiteral("Copy &Selection"), ctrlC);
    Copy3 = item(PopupMenu3, RichEditNeeded, "Copy3", QStringLiteral("Copy &All"), ctrlAltC);
    connect(client_, &QWidget::customContextMenuRequested, PopupMenu3,
            [this](const QPoint& pos) { PopupMenu3->exec(client_->mapToGlobal(pos)); });

    connect(CopySelection1, &QAction::triggered, this, &TForm1::CopySelection1Click);
    connect(Copy1, &QAction::triggered, this, &TForm1::CopyConfirmedList1Click);
    connect(CopyCallSigns1, &QAction::triggered, this, &TForm1::CopyCallSigns1Click);
    connect(CopySelection2, &QAction::triggered, this, &TForm1::CopySelection2Click);
    connect(Copy2, &QAction::triggered, this, &TForm1::CopyUnconfirmedList1Click);
    connect(CopySelection3, &QAction::triggered, this, &TForm1::CopySelection3Click);
    connect(Copy3, &QAction::triggered, this, &TForm1::CopyNeededList1Click);
}

// ---- Start-up and closing ----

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
    session_.FileLoaded = false;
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
        updateCheck_ = UpdateCheckState::Waiting;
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
    FileName->setText(logArgumentPath_);
    FileNameChange();
    PreferredDir = QFileInfo(logArgumentPath_).absolutePath() + QLatin1Char('/');
    AnalyzeBtn->setFocus();
    AnalyzeBtnClick();
}

void TForm1::UpdateCheckAnswered(UpdateOffer offer) {
    updateCheck_ = UpdateCheckState::Answered;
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
    if (noticeDue_ && updateCheck_ != UpdateCheckState::Waiting) {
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

void TForm1::FitOnScreen(QSize wanted) {
    const QScreen* screen = this->screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    // What the window system adds around the window: title bar and borders.
    const int extraW = frame.width() - inner.width();
    const int extraH = frame.height() - inner.height();
    wanted = wanted.expandedTo(minimumSize());
    const int w = std::min(wanted.width(), std::max(area.width() - extraW, minimumWidth()));
    const int h = std::min(wanted.height(), std::max(area.height() - extraH, minimumHeight()));
    if (w != wanted.width() || h != wanted.height()) resize(w, h);
    const int outerW = w + extraW;
    const int outerH = h + extraH;
    const int x = std::max(area.left(), std::min(frame.x(), area.right() + 1 - outerW));
    const int y = std::max(area.top(), std::min(frame.y(), area.bottom() + 1 - outerH));
    if (x != frame.x() || y != frame.y()) move(x, y);
}

// ---- Resize rule ----

void TForm1::FormResize() {
    int W = width();
    int H = height();
    const int frameH = H - client_->height();  // menu bar above the client area
    const int RsidebarW = Panel3->width() + 3 * spacing;
    if (H < minH) {
        H = minH;
        resize(W, H);
    }
    const int minW2 = AnalyzeBtn->x() + AnalyzeBtn->width() + 2 * spacing + RsidebarW;
    if (W < std::max(minW, minW2)) {
        W = std::max(minW, minW2);
        resize(W, H);
    }
    const int ClientHeight = H - frameH;
    const int RsidebarL = W - RsidebarW + spacing;
    const int mainW = RsidebarL - 3 * spacing;

    Panel3->move(RsidebarL, Panel3->y());
    Panel4->move(RsidebarL, Panel4->y());
    RadioBandBtn->move(RsidebarL, RadioBandBtn->y());
    RadioModeBtn->move(RadioBandBtn->x() + Panel3->width() - RadioModeBtn->width(),
                       RadioModeBtn->y());
    Panel1->resize(mainW, Panel1->height());

    StatusBar1->setGeometry(0, ClientHeight - StatusBar1->height(), W, StatusBar1->height());
    Panel2->resize(mainW,
                   ClientHeight - (Panel1->height() + StatusBar1->height() + 3 * spacing + 7));
    const int RichEditHeight = Panel2->height() - (RichEditConfirmed->y() + 2 * spacing);
    ProgressBar1->move(ProgressBar1->x(),
                       StatusBar1->y() + (StatusBar1->height() - ProgressBar1->height()) / 2);
    ClickforDetailsLabel->move(ClickforDetailsLabel->x(),
                               RichEditConfirmed->y() + RichEditHeight + 7);
    AnalysisTypeLabel->resize(Panel2->width() - 31, AnalysisTypeLabel->height());
    ClickforDetailsLabel->resize(Panel2->width(), ClickforDetailsLabel->height());

    const int third = (mainW - spacing) / 3;
    RichEditConfirmed->setGeometry(RichEditConfirmed->x(), RichEditConfirmed->y(), third - spacing,
                                   RichEditHeight);
    RichEditUnconfirmed->setGeometry(third + spacing, RichEditUnconfirmed->y(), third - spacing,
                                     RichEditHeight);
    RichEditNeeded->setGeometry(2 * third + spacing, RichEditNeeded->y(), third - spacing,
                                RichEditHeight);
    UnconfirmedLabel->move(RichEditUnconfirmed->x(), UnconfirmedLabel->y());
    NeededLabel->move(RichEditNeeded->x(), NeededLabel->y());
    PlaceStatusLine();
}

// ---- Log file and analysis ----

void TForm1::FindDirectoryClick() {
    const MessageHold hold(*this);
    const auto chosen = dialogs_.AskOpenFileName("ADIF File to Import:", "ADIF file (*.adi)|*.adi",
                                                 PreferredDir.toStdString());
    if (!chosen) return;
    const QString path = QString::fromStdString(*chosen);
    AnalyzeBtn->setEnabled(true);
    FileName->setText(path);
    AnalyzeBtn->setFocus();
    FileNameChange();  // choosing the same file again resets as well
    PreferredDir = QFileInfo(path).absolutePath() + QLatin1Char('/');
}

void TForm1::FileNameChange() {
    session_.FileLoaded = false;
    CountryErrors1->setEnabled(false);
    session_.ZeroData();
    CountryErrorsForm->ClearList();
    IgnoredCountriesForm->ClearList();
    ResetData();
    AnalyzeBtn->setEnabled(true);
    Print1->setEnabled(false);
    ViewQRZ->setEnabled(false);
    Summary1->setEnabled(false);
    ClickforDetailsLabel->hide();
    SetRecordsAnalyzed("Records Analyzed: 0");
    ConfirmedLabel->setText(QStringLiteral("Confirmed"));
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
    const MessageHold hold(*this);
    LoadPrefixes();  // a newer file may have been put in place since
    if (AnalyzeLog(session_, FileName->text().toStdString(), CountryOptions(), *this, dialogs_))
        DisplayData();
}

void TForm1::ResetData() {
    RichEditConfirmed->clear();
    RichEditNeeded->clear();
    RichEditUnconfirmed->clear();
    CountryListBox->clear();
    RichEditUnconfirmed->setToolTip(QString());
}

void TForm1::DisplayData() {
    UpdateStatus("Analyzing log...");
    ResetData();
    const AnalysisKind kind = DXCheck->isChecked() ? AnalysisKind::DX : AnalysisKind::WAS;
    const ResultLists lists =
        BuildResultLists(session_, kind, RadioBandBtn->ItemIndex(), RadioModeBtn->ItemIndex());

    AnalysisTypeLabel->setText(QString::fromStdString(lists.AnalysisTypeLabel));
    ShowLines(RichEditConfirmed, lists.Confirmed);
    ShowLines(RichEditUnconfirmed, lists.Unconfirmed);
    ShowLines(RichEditNeeded, lists.Needed);
    for (const std::string& detail : lists.Details)
        CountryListBox->addItem(QString::fromStdString(detail));

    ConfirmedLabel->setText(QString::fromStdString(lists.ConfirmedLabel));
    UnconfirmedLabel->setText(QString::fromStdString(lists.UnconfirmedLabel));
    NeededLabel->setText(QString::fromStdString(lists.NeededLabel));
    for (QLabel* label : {ConfirmedLabel, UnconfirmedLabel, NeededLabel}) label->adjustSize();

    for (QTextEdit* list : {RichEditConfirmed, RichEditUnconfirmed, RichEditNeeded}) {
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
        text =
            QStringLiteral("Prefix File Date: ") + QLocale().toString(date, QLocale::ShortFormat);
    }
    FitLabel(PrefixDateLabel, text, Panel3->width() - PrefixDateLabel->x() - 4);
    PrefixDateLabel->setToolTip(path);
}

void TForm1::RadioBandBtnClick() {
    if (session_.FileLoaded) DisplayData();
}

void TForm1::RadioModeBtnClick() {
    if (session_.FileLoaded) DisplayData();
}

// The two boxes act as one two-way switch; the lists are redisplayed once per click.
void TForm1::DXCheckClick() {
    StateCheck->setChecked(!DXCheck->isChecked());
    if (session_.FileLoaded) DisplayData();
}

void TForm1::StateCheckClick() {
    DXCheck->setChecked(!StateCheck->isChecked());
    if (session_.FileLoaded) DisplayData();
}

void TForm1::UpdateCountryFile1Click() {
    const MessageHold hold(*this);
    const int loads = session_.Reference.CountryListLoads();
    UpdateCountryFile(session_.Reference, session_.CountryFlags, CountryOptions(), *this, dialogs_);
    // The tallies on screen were counted by the rows of the old list; under the new names a
    // row could show another entity's calls, so the analysis goes as with a new log file.
    if (session_.FileLoaded && session_.Reference.CountryListLoads() != loads) {
        FileNameChange();
        UpdateStatus(CountryListChangedText);
    }
}

// ---- Secondary windows ----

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
    SummaryForm->SetSummary(BuildAwardSummary(session_, kind), FileName->text());
    dialogs_.ShowModal(*SummaryForm);
}

// ---- Printing and copying ----

void TForm1::Print1Click() {
    QPrinter printer(QPrinter::HighResolution);
    if (!dialogs_.AskPrint(printer)) return;
    ComposeAnalysisPrint(RichEditPrint, AnalysisTypeLabel->text(), QDateTime::currentDateTime(),
                         LinesOf(RichEditConfirmed), LinesOf(RichEditUnconfirmed),
                         LinesOf(RichEditNeeded));
    PrintRichEdit(RichEditPrint, QStringLiteral("QSO Analysis"), 20, printer);
}

void TForm1::CopyConfirmedList1Click() {
    ListToClipboard(RichEditConfirmed, QStringLiteral("Confirmed:\n"));
}

void TForm1::CopyUnconfirmedList1Click() {
    ListToClipboard(RichEditUnconfirmed, QStringLiteral("Unconfirmed:\n"));
}

void TForm1::CopyNeededList1Click() {
    ListToClipboard(RichEditNeeded, QStringLiteral("Needed:\n"));
}

void TForm1::CopySelection1Click() {
    CopySelectionToClipboard(RichEditConfirmed);
}

void TForm1::CopySelection2Click() {
    CopySelectionToClipboard(RichEditUnconfirmed);
}

void TForm1::CopySelection3Click() {
    CopySelectionToClipboard(RichEditNeeded);
}

// ---- QSO details and QRZ pages ----

int TForm1::UnconfirmedLineCount() const {
    return static_cast<int>(LinesOf(RichEditUnconfirmed).size());
}

int TForm1::UnconfirmedLineAt(const QPoint& viewportPos) const {
    const QTextDocument* doc = RichEditUnconfirmed->document();
    const QTextBlock last = doc->lastBlock();
    const QRectF lastRect = doc->documentLayout()->blockBoundingRect(last);
    const int scrolled = viewportPos.y() + RichEditUnconfirmed->verticalScrollBar()->value();
    if (doc->isEmpty() || scrolled > lastRect.bottom()) return UnconfirmedLineCount();
    return RichEditUnconfirmed->cursorForPosition(viewportPos).blockNumber();
}

void TForm1::SelectUnconfirmedLine(int line) {
    // The caret stays at the start of the line, so a long line keeps its row name in view.
    const QTextBlock block = RichEditUnconfirmed->document()->findBlockByNumber(line);
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + block.length() - 1);
    cursor.setPosition(block.position(), QTextCursor::KeepAnchor);
    RichEditUnconfirmed->setTextCursor(cursor);
}

void TForm1::MoveUnconfirmedLine(int step) {
    const int count = std::min(UnconfirmedLineCount(), CountryListBox->count());
    if (count == 0) return;
    const int line =
        std::clamp(RichEditUnconfirmed->textCursor().blockNumber() + step, 0, count - 1);
    RichEditUnconfirmed->setTextCursor(
        QTextCursor(RichEditUnconfirmed->document()->findBlockByNumber(line)));
    RichEditUnconfirmedClick();
    RichEditUnconfirmed->ensureCursorVisible();
}

void TForm1::RichEditUnconfirmedClick() {
    if (UnconfirmedLineCount() == 0) return;
    const int line = RichEditUnconfirmed->textCursor().blockNumber();
    if (line >= CountryListBox->count()) return;
    SelectUnconfirmedLine(line);
    const std::string detail = CountryListBox->item(line)->text().toStdString();
    RichEditUnconfirmed->setToolTip(QString::fromStdString(DetailTooltip(detail)));
}

void TForm1::OpenQRZpages() {
    if (focusWidget() != RichEditUnconfirmed || UnconfirmedLineCount() == 0) return;
    const int line = RichEditUnconfirmed->textCursor().blockNumber();
    if (line >= UnconfirmedLineCount() || line >= CountryListBox->count()) return;
    SelectUnconfirmedLine(line);
    for (const std::string& call : DetailCalls(CountryListBox->item(line)->text().toStdString()))
        dialogs_.OpenUrl(QrzUrl(call));
}

void TForm1::ViewQRZClick() {
    if (focusWidget() == RichEditUnconfirmed && UnconfirmedLineCount() > 0)
        OpenQRZpages();
    else
        dialogs_.ShowMessage(MessageKind::Warning, NoCallSelectedText);
}

void TForm1::CopyCallSigns1Click() {
    if (UnconfirmedLineCount() == 0) return;
    const QTextBlock block = RichEditUnconfirmed->textCursor().block();
    const int start = block.position();
    const QString text = block.text();
    const TextSpan span = CallSignSpan(text.toStdU16String());
    QTextCursor cursor(RichEditUnconfirmed->document());
    cursor.setPosition(start + span.Start);
    cursor.setPosition(start + span.Start + span.Length, QTextCursor::KeepAnchor);
    RichEditUnconfirmed->setTextCursor(cursor);
    RichEditUnconfirmed->copy();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) {
        FormResize();
    } else if (watched == RichEditUnconfirmed->viewport() &&
               event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // A click below the last line puts the caret on that line in Qt; it selects nothing.
            if (UnconfirmedLineAt(mouse->position().toPoint()) < UnconfirmedLineCount())
                RichEditUnconfirmedClick();
        }
    } else if (watched == RichEditUnconfirmed) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                focusWidget() == RichEditUnconfirmed) {
                OpenQRZpages();
                return true;
            }
            if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) &&
                key->modifiers() == Qt::NoModifier) {
                MoveUnconfirmedLine(key->key() == Qt::Key_Up ? -1 : 1);
                return true;
            }
        } else if (event->type() == QEvent::ShortcutOverride) {
            // Ctrl+C copies the call signs here, not the list's own selection.
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_C)) {
                event->ignore();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- Drag and drop of a log ----

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && IsAdifFile(urls.constFirst())) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !IsAdifFile(urls.constFirst())) return;
    const QString path = urls.constFirst().toLocalFile();
    FileName->setText(path);
    FileNameChange();
    PreferredDir = QFileInfo(path).absolutePath() + QLatin1Char('/');
    AnalyzeBtn->setFocus();
    event->acceptProposedAction();
}

// ---- The engine's view ----

void TForm1::UpdateStatus(const std::string& text) {
    statusText_ = QString::fromStdString(text);
    PlaceStatusLine();
    StatusBar1->repaint();
}

void TForm1::PlaceStatusLine() {
    // The panel is as wide as its text (at least its design width); the progress bar, while
    // shown, takes the room to its right, so neither covers the other.
    const bool progress = !ProgressBar1->isHidden();
    const int left = StatusPanel->x() > 0 ? StatusPanel->x() : 2;
    const int room = StatusBar1->width() - left - spacing - (progress ? MinProgressWidth : 0);
    const int frame = 2 * StatusPanel->frameWidth() + StatusPanel->margin() * 2 + 8;
    const QFontMetrics metrics(StatusPanel->font());
    int panelW = std::max(StatusPanelMinWidth, metrics.horizontalAdvance(statusText_) + frame);
    QString shown = statusText_;
    if (panelW > room) {
        // Only a window narrower than the text: the middle of a long path gives way.
        panelW = std::max(room, StatusPanelMinWidth);
        shown = metrics.elidedText(statusText_, Qt::ElideMiddle, panelW - frame);
    }
    StatusPanel->setText(shown);
    StatusPanel->setToolTip(shown == statusText_ ? QString() : statusText_);
    StatusPanel->setFixedWidth(panelW);
    const int barLeft = StatusBar1->x() + left + panelW + spacing / 2;
    ProgressBar1->setGeometry(
        barLeft, StatusBar1->y() + (StatusBar1->height() - ProgressBar1->height()) / 2,
        std::max(StatusBar1->x() + StatusBar1->width() - spacing - barLeft, 0),
        ProgressBar1->height());
}

void TForm1::ProgressStart(int maximum) {
    ProgressBar1->setMaximum(std::max(maximum, 1));
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    PlaceStatusLine();
    ProgressBar1->raise();
    ProgressBar1->repaint();
    progressValue_ = 0;
    progressClock_.start();
}

void TForm1::ProgressStep() {
    // One step per record; the screen is brought up to date a few times a second, so a
    // large log is not slowed down by painting and the window still repaints meanwhile.
    ++progressValue_;
    if ((progressValue_ & 63) != 0 || progressClock_.elapsed() < 40) return;
    progressClock_.restart();
    ProgressBar1->setValue(std::min(progressValue_, ProgressBar1->maximum()));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TForm1::ProgressHide() {
    ProgressBar1->hide();
    PlaceStatusLine();
}

void TForm1::SetRecordsAnalyzed(const std::string& labelText) {
    FitLabel(RecordNumLabel, QString::fromStdString(labelText),
             Panel3->width() - RecordNumLabel->x() - 4);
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
    const QDate date = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(modified)).date();
    FitLabel(CountryDateLabel,
             QStringLiteral("Country List Date: ") + QLocale().toString(date, QLocale::ShortFormat),
             Panel3->width() - CountryDateLabel->x() - 4);
    CountryDateLabel->repaint();
}

}  // namespace zelvora
