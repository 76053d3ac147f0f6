// MainWindow's controls and the layouts that place them.
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <utility>

#include "reference/ReferenceTables.h"
#include "ui/ContextMenuKeys.h"
#include "ui/MainWindow.h"
#include "ui/RadioGroup.h"
#include "ui/ScrollBarStyle.h"
#include "ui/UnconfirmedList.h"

namespace zelvora {

namespace {

// Builds the window's controls, places them with nested layouts and keeps the status line fitted
// to its text. The helpers make named, styled panels, labels and lists; BuildControls wires the
// controls to their handlers and stores them in the window's members, so it has to run before the
// methods that read those. From then on the layouts do the resizing, except for the status panel:
// ClientArea reports its resizes to PlaceStatusLine, which works out the panel's width from the
// whole text in statusText_.
QFont PixelFont(const QFont& base, int pixels, bool bold) {
    QFont font = base;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFrame* NewPanel(QWidget* parent, const char* name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return panel;
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    return label;
}

// Takes a list that already exists, so that the unconfirmed list, which has a class of its own,
// gets the same set-up as the two made by NewList.
void SetUpList(QTextEdit* list, const char* name) {
    list->setObjectName(QLatin1String(name));
    list->setReadOnly(true);
    // With drops off here, a drag over the list is offered to a parent widget that accepts them.
    list->setAcceptDrops(false);
    list->setAcceptRichText(false);
    // A bar that is always there keeps the text width the same for short and long lists, so lines
    // don't wrap anew when the bar would come or go.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The list emits customContextMenuRequested instead of opening the text edit's built-in menu.
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    OpenContextMenuByKeys(*list);
    list->setMinimumWidth(120);
    MarkScrollBarHandles(list);
}

QTextEdit* NewList(QWidget* parent, const char* name) {
    auto* list = new QTextEdit(parent);
    SetUpList(list, name);
    return list;
}

// The client area below the menu bar; the status line follows its width.
class ClientArea final : public QWidget {
  public:
    using QWidget::QWidget;
    // Holds one callback: a second call replaces the first.
    void OnResize(std::function<void()> resized) { resized_ = std::move(resized); }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        // Resizes that arrive before OnResize has been called find no callback and pass by.
        if (resized_) resized_();
    }

  private:
    std::function<void()> resized_;
};

}  // namespace

// The control pointers have no value before this runs, so the order inside matters too: a control
// is made before the connection, layout or tab order that uses it. Each control has a Qt parent,
// which deletes it.
void MainWindow::BuildControls() {
    setFont(PixelFont(QApplication::font(), 11, false));
    // The local pointer keeps the ClientArea type for OnResize below; client_ is a plain QWidget
    // pointer.
    auto* client = new ClientArea(this);
    client_ = client;
    client_->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(client_);
    client_->setContextMenuPolicy(Qt::CustomContextMenu);

    // Read back after setFont above, so the base, bold and heading fonts share one family and
    // differ in pixel size and weight.
    const QFont base = font();
    const QFont bold = PixelFont(base, 11, true);
    const QFont heading = PixelFont(base, 15, true);
    QPalette blue;
    blue.setColor(QPalette::WindowText, Qt::blue);

    // File chooser strip.
    logFilePanel_ = NewPanel(client_, "LogFilePanel");
    fileNameCaption_ =
        NewLabel(logFilePanel_, "ExclusionFileLabel", QStringLiteral("ADIF File:"), bold);
    fileNameBox_ = new QLineEdit(logFilePanel_);
    fileNameBox_->setObjectName(QStringLiteral("FileName"));
    fileNameBox_->setMinimumWidth(160);
    browseButton_ = new QPushButton(QStringLiteral("Browse"), logFilePanel_);
    browseButton_->setObjectName(QStringLiteral("FindURLdir"));
    analyzeButton_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                                     QStringLiteral("&Analyze QSO's"), logFilePanel_);
    analyzeButton_->setObjectName(QStringLiteral("AnalyzeBtn"));
    analyzeButton_->setMinimumHeight(32);
    // Outside a QDialog, Enter in another control doesn't reach the default button, hence the
    // returnPressed connection below.
    analyzeButton_->setDefault(true);
    // textChanged also fires when the program sets the text, so a path put in by code runs
    // FileNameChange just as typing does.
    connect(fileNameBox_, &QLineEdit::textChanged, this, [this] { FileNameChange(); });
    // Enter in the file name box presses the window's default button.
    connect(fileNameBox_, &QLineEdit::returnPressed, analyzeButton_, [this] {
        if (analyzeButton_->isEnabled()) analyzeButton_->click();
    });
    connect(browseButton_, &QPushButton::clicked, this, &MainWindow::FindDirectoryClick);
    connect(analyzeButton_, &QPushButton::clicked, this, &MainWindow::AnalyzeBtnClick);
    auto* fileGrid = new QGridLayout(logFilePanel_);
    fileGrid->setContentsMargins(spacing, 8, spacing, 8);
    fileGrid->setHorizontalSpacing(spacing);
    fileGrid->addWidget(fileNameCaption_, 0, 0, 1, 2);
    fileGrid->addWidget(fileNameBox_, 1, 0);
    fileGrid->addWidget(browseButton_, 1, 1);
    // Spans both rows, beside the caption and the name box. Column 0 alone stretches, so extra
    // width goes to the name box.
    fileGrid->addWidget(analyzeButton_, 0, 2, 2, 1, Qt::AlignVCenter);
    fileGrid->setColumnStretch(0, 1);

    // Identity box.
    identityPanel_ = NewPanel(client_, "IdentityPanel");
    titleLabel_ = NewLabel(identityPanel_, "Title", QStringLiteral("Zelvora"), heading);
    titleLabel_->setPalette(blue);
    logoLabel_ = new QLabel(identityPanel_);
    logoLabel_->setObjectName(QStringLiteral("Image1"));
    logoLabel_->setFixedSize(64, 64);
    logoLabel_->setScaledContents(true);
    logoLabel_->setPixmap(QPixmap(QStringLiteral(":/icons/zelvora-64.png")));
    recordsLabel_ =
        NewLabel(identityPanel_, "RecordNumLabel", QStringLiteral("Records Analyzed: 0"), base);
    countryDateLabel_ =
        NewLabel(identityPanel_, "CountryDateLabel", QStringLiteral("Country List Date: "), base);
    prefixDateLabel_ =
        NewLabel(identityPanel_, "PrefixDateLabel", QStringLiteral("Prefix File Date: "), base);
    auto* identityTexts = new QVBoxLayout;
    identityTexts->setSpacing(1);
    for (QLabel* label : {titleLabel_, recordsLabel_, countryDateLabel_, prefixDateLabel_})
        identityTexts->addWidget(label);
    identityTexts->addStretch(1);
    auto* identity = new QHBoxLayout(identityPanel_);
    identity->setContentsMargins(10, 8, 10, 8);
    identity->setSpacing(14);
    identity->addWidget(logoLabel_, 0, Qt::AlignTop);
    identity->addLayout(identityTexts, 1);

    // DX/WAS switch.
    awardPanel_ = NewPanel(client_, "AwardPanel");
    dxCheck_ = new QCheckBox(QStringLiteral("DX Analysis"), awardPanel_);
    dxCheck_->setObjectName(QStringLiteral("DXCheck"));
    dxCheck_->setFont(bold);
    // setChecked doesn't emit clicked, so code can set either box without running the handlers
    // connected below.
    dxCheck_->setChecked(true);
    wasCheck_ = new QCheckBox(QStringLiteral("WAS Analysis"), awardPanel_);
    wasCheck_->setObjectName(QStringLiteral("StateCheck"));
    wasCheck_->setFont(bold);
    connect(dxCheck_, &QCheckBox::clicked, this, &MainWindow::DXCheckClick);
    connect(wasCheck_, &QCheckBox::clicked, this, &MainWindow::StateCheckClick);
    auto* award = new QVBoxLayout(awardPanel_);
    award->setContentsMargins(spacing, 8, spacing, 8);
    award->addWidget(dxCheck_, 0, Qt::AlignHCenter);
    award->addWidget(wasCheck_, 0, Qt::AlignHCenter);

    // No band items are set here, unlike the modes: the band list can change while the program
    // runs, and SetBandList switches it.
    bandChoice_ = new RadioButtonGroup(QStringLiteral("Bands"), client_);
    bandChoice_->setObjectName(QStringLiteral("RadioBandBtn"));
    bandChoice_->setFont(bold);
    connect(bandChoice_, &RadioButtonGroup::Clicked, this, &MainWindow::RadioBandBtnClick);

    modeChoice_ = new RadioButtonGroup(QStringLiteral("Mode"), client_);
    modeChoice_->setObjectName(QStringLiteral("RadioModeBtn"));
    modeChoice_->setFont(bold);
    QStringList modes;
    // A string_view need not end in a null character, so its length is passed along. The items
    // keep the order of Mode, so an item's index is also its index in Mode; the next line changes
    // only the text at AnyMode.
    for (const std::string_view mode : Mode) modes << QString::fromUtf8(mode.data(), mode.size());
    modes[AnyMode] = QStringLiteral("Any");
    modeChoice_->SetItems(modes);
    // Set before the connection, so the first choice can't run RadioModeBtnClick on a half-built
    // window.
    modeChoice_->SetItemIndex(0);
    connect(modeChoice_, &RadioButtonGroup::Clicked, this, &MainWindow::RadioModeBtnClick);

    // Result area. The middle list holds the calls as well, so it gets the most room.
    resultsPanel_ = NewPanel(client_, "ResultsPanel");
    analysisTypeLabel_ = new QLabel(QStringLiteral("Countries, Mixed, Any Mode"), resultsPanel_);
    analysisTypeLabel_->setObjectName(QStringLiteral("AnalysisTypeLabel"));
    analysisTypeLabel_->setFont(heading);
    analysisTypeLabel_->setPalette(blue);
    analysisTypeLabel_->setAlignment(Qt::AlignCenter);
    confirmedLabel_ = NewLabel(resultsPanel_, "ConfirmedLabel", QStringLiteral("Confirmed"), bold);
    unconfirmedLabel_ =
        NewLabel(resultsPanel_, "UnconfirmedLabel", QStringLiteral("Worked But Unconfirmed"), bold);
    neededLabel_ = NewLabel(resultsPanel_, "NeededLabel", QStringLiteral("Unworked Needed"), bold);
    neededLabel_->setToolTip(QStringLiteral("Copy Needed List"));
    confirmedList_ = NewList(resultsPanel_, "RichEditConfirmed");
    unconfirmedList_ = new UnconfirmedList(resultsPanel_);
    SetUpList(unconfirmedList_, "RichEditUnconfirmed");
    // Long lines of calls wrap under their entity rather than scroll out of sight.
    unconfirmedList_->setLineWrapMode(QTextEdit::WidgetWidth);
    neededList_ = NewList(resultsPanel_, "RichEditNeeded");
    detailsHintLabel_ = new QLabel(QStringLiteral("Click line for QSO details"), resultsPanel_);
    detailsHintLabel_->setObjectName(QStringLiteral("ClickforDetailsLabel"));
    detailsHintLabel_->setAlignment(Qt::AlignCenter);
    QPalette grey;
    grey.setColor(QPalette::WindowText, Qt::gray);
    detailsHintLabel_->setPalette(grey);
    // A hidden widget takes no room in the layout, so the lists have its height until it is shown.
    detailsHintLabel_->hide();
    auto* lists = new QGridLayout;
    lists->setHorizontalSpacing(spacing);
    lists->setVerticalSpacing(4);
    // Must have the same order as ResultListBoxes, since one index picks both the caption and the
    // list below it. The three lists have to exist by now.
    const std::array<QLabel*, 3> labels = {confirmedLabel_, unconfirmedLabel_, neededLabel_};
    const std::array<QTextEdit*, 3> boxes = ResultListBoxes();
    for (int column = 0; column < 3; ++column) {
        lists->addWidget(labels[static_cast<std::size_t>(column)], 0, column);
        lists->addWidget(boxes[static_cast<std::size_t>(column)], 1, column);
        // Stretch 1, 2, 1: of 800 pixels to share, the lists get about 200, 400 and 200, as far as
        // their minimum widths allow.
        lists->setColumnStretch(column, column == 1 ? 2 : 1);
    }
    lists->setRowStretch(1, 1);
    auto* results = new QVBoxLayout(resultsPanel_);
    results->setContentsMargins(14, 12, 14, 8);
    results->setSpacing(8);
    results->addWidget(analysisTypeLabel_);
    results->addLayout(lists, 1);
    results->addWidget(detailsHintLabel_);

    // An ordinary child of the client area, not handed to setStatusBar, so the outer layout below
    // places it.
    statusBar_ = new QStatusBar(client_);
    statusBar_->setObjectName(QStringLiteral("StatusBar1"));
    statusBar_->setSizeGripEnabled(false);
    statusPanel_ = new QLabel(statusBar_);
    statusPanel_->setObjectName(QStringLiteral("StatusPanel"));
    statusPanel_->setFixedWidth(StatusPanelMinWidth);
    statusPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusBar_->addWidget(statusPanel_);
    progressBar_ = new QProgressBar(statusBar_);
    progressBar_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar_->setTextVisible(false);
    progressBar_->setFixedHeight(17);
    progressBar_->setMinimumWidth(MinProgressWidth);
    statusBar_->addWidget(progressBar_, 1);
    progressBar_->hide();
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), statusBar_);
    cancelButton_->setObjectName(QStringLiteral("CancelAnalysisButton"));
    cancelButton_->setToolTip(QStringLiteral("Stop the analysis (Esc)"));
    // Without focus, a click on Cancel leaves the keyboard where it was, and hiding the button at
    // the end of a run moves no focus.
    cancelButton_->setFocusPolicy(Qt::NoFocus);
    cancelButton_->setFixedHeight(21);
    statusBar_->addPermanentWidget(cancelButton_);
    cancelButton_->hide();
    connect(cancelButton_, &QPushButton::clicked, this, &MainWindow::CancelAnalysisClick);

    // The side bar keeps its width; the file strip and the lists take the rest.
    auto* choices = new QHBoxLayout;
    choices->setSpacing(spacing);
    // Top alignment keeps each group at its own height when the two differ.
    choices->addWidget(bandChoice_, 1, Qt::AlignTop);
    choices->addWidget(modeChoice_, 1, Qt::AlignTop);
    auto* side = new QVBoxLayout;
    side->setSpacing(spacing);
    side->addWidget(awardPanel_);
    side->addLayout(choices);
    side->addStretch(1);
    auto* grid = new QGridLayout;
    grid->setSpacing(spacing);
    grid->addWidget(logFilePanel_, 0, 0);
    grid->addWidget(identityPanel_, 0, 1);
    grid->addWidget(resultsPanel_, 1, 0);
    grid->addLayout(side, 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);
    // No bottom margin: the outer layout's spacing of 8 already parts the grid from the status
    // bar. The outer layout has no margins, so the bar runs the full width of the client area.
    grid->setContentsMargins(spacing, 8, spacing, 0);
    auto* outer = new QVBoxLayout(client_);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(8);
    outer->addLayout(grid, 1);
    outer->addWidget(statusBar_);

    // Tab order of the visible controls.
    setTabOrder(bandChoice_, modeChoice_);
    setTabOrder(modeChoice_, wasCheck_);
    setTabOrder(wasCheck_, dxCheck_);
    setTabOrder(dxCheck_, confirmedList_);
    setTabOrder(confirmedList_, unconfirmedList_);
    setTabOrder(unconfirmedList_, neededList_);
    setTabOrder(neededList_, browseButton_);
    setTabOrder(browseButton_, fileNameBox_);
    setTabOrder(fileNameBox_, analyzeButton_);

    // Set last, as PlaceStatusLine reads the status panel, the progress bar and the Cancel button,
    // which must exist by then.
    client->OnResize([this] { PlaceStatusLine(); });
}

std::array<QTextEdit*, 3> MainWindow::ResultListBoxes() const {
    return {confirmedList_, unconfirmedList_, neededList_};
}

void MainWindow::FitIdentityLabel(QLabel* label, const QString& text) {
    label->setText(text);
}

// The caption brings its own trailing space. An invalid date turns into an empty string, which
// leaves the caption alone.
QString MainWindow::DateLabelText(const QString& caption, const QDate& date) {
    return caption + date.toString(Qt::ISODate);
}

void MainWindow::PlaceStatusLine() {
    // The panel is as wide as its text (at least its design width); the progress bar, while
    // shown, takes what is left beside it, and the Cancel button the end.
    const bool progress = !progressBar_->isHidden();
    const int cancelRoom = cancelButton_->isHidden() ? 0 : cancelButton_->sizeHint().width() + 8;
    // With a bar 1180 wide, 1150 is left when nothing runs; with progress and a Cancel button
    // whose hint is 75 wide, 1180 - 30 - 150 - 83 = 917.
    const int room =
        statusBar_->width() - 2 * spacing - (progress ? MinProgressWidth : 0) - cancelRoom;
    // What the panel needs besides its text: frame and margin on both sides and 8 to spare. A
    // frame of 1 and no margin give 10.
    const int frame = 2 * statusPanel_->frameWidth() + statusPanel_->margin() * 2 + 8;
    const QFontMetrics metrics(statusPanel_->font());
    // With a frame of 10, a text 200 wide keeps the panel at 300, and one 500 wide makes it 510.
    int panelW = std::max(StatusPanelMinWidth, metrics.horizontalAdvance(statusText_) + frame);
    QString shown = statusText_;
    if (panelW > room) {
        // Only a window narrower than the text: the middle of a long path gives way.
        panelW = std::max(room, StatusPanelMinWidth);
        shown = metrics.elidedText(statusText_, Qt::ElideMiddle, panelW - frame);
    }
    statusPanel_->setText(shown);
    // The whole text is offered as a tooltip only when the panel shows it shortened; an empty
    // string removes an earlier one.
    statusPanel_->setToolTip(shown == statusText_ ? QString() : statusText_);
    statusPanel_->setFixedWidth(panelW);
}

}  // namespace zelvora
