// TForm1's controls, their places and the resize rule.
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <algorithm>
#include <functional>
#include <utility>

#include "ui/MainForm.h"
#include "ui/RadioGroup.h"
#include "ui/ScrollBarStyle.h"
#include "ui/UnconfirmedList.h"

namespace zelvora {

namespace {

// The identity box has a fixed width: a long date ("Country List Date: 15 Dec 2026" in
// some locales) gets a smaller font instead of being cut off.
void FitLabel(QLabel* label, const QString& text, int maxWidth) {
    label->setText(text);
    QFont font = label->font();
    // Each new text starts again from 11 pixels; otherwise a short text would keep the small font
    // that an earlier long one needed.
    font.setPixelSize(11);
    label->setFont(font);
    label->adjustSize();
    // width() is valid here only because adjustSize() follows every font change. The loop tries
    // 10, 9 and 8 pixels at most, so a text still too wide at 8 stays wider than maxWidth.
    while (label->width() > maxWidth && font.pixelSize() > 8) {
        font.setPixelSize(font.pixelSize() - 1);
        label->setFont(font);
        label->adjustSize();
    }
}

// Works on a copy of base. Sizes are in pixels, like the fixed coordinates in BuildControls, so
// text and places keep their proportion whatever the screen's point scaling.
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
    // The font has to be set before adjustSize(), which measures the text with it.
    label->setFont(font);
    label->move(at);
    label->adjustSize();
    return label;
}

// Takes a finished widget instead of making one, so the plain lists from NewList and the
// UnconfirmedList get the same settings.
void SetUpList(QTextEdit* list, const char* name, QRect place) {
    list->setObjectName(QLatin1String(name));
    list->setReadOnly(true);
    list->setAcceptDrops(false);
    list->setAcceptRichText(false);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setGeometry(place);
    // With this policy a right click only emits customContextMenuRequested; BuildMenus connects
    // that signal to the list's own popup menu.
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    MarkScrollBarHandles(list);
}

QTextEdit* NewList(QWidget* parent, const char* name, QRect place) {
    auto* list = new QTextEdit(parent);
    SetUpList(list, name, place);
    return list;
}

// The client area below the menu bar; the resize rule follows its size.
class ClientArea final : public QWidget {
  public:
    using QWidget::QWidget;
    // Holds one callback; a second call replaces the first.
    void OnResize(std::function<void()> resized) { resized_ = std::move(resized); }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        // Resize events can come before a callback is set, and calling an empty std::function
        // throws, hence the test.
        if (resized_) resized_();
        QWidget::resizeEvent(event);
    }

  private:
    std::function<void()> resized_;
};

}  // namespace

// Creates the controls at their design places; FormResize later moves and stretches them from
// there, reading back many of these positions and sizes. Must run before BuildMenus, which
// connects to client_ and the three lists. Parents own their children, so the raw pointers need no
// delete.
void TForm1::BuildControls() {
    setFont(PixelFont(QApplication::font(), 11, false));
    auto* client = new ClientArea(this);
    client_ = client;
    client_->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(client_);
    // BuildMenus answers this signal with the needed list's menu.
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
    // Qt acts on the default button by itself only in dialogs, and this is a main window, so the
    // returnPressed connection below does the work for the file name box.
    AnalyzeBtn->setDefault(true);
    // textChanged also fires when code sets the text, so a path filled in by the program runs
    // FileNameChange just as typing does.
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
    // A fixed square; setScaledContents below makes the picture fill it whatever the pixmap's own
    // size.
    Image1->setGeometry(12, 10, 64, 64);
    Image1->setScaledContents(true);
    Image1->setPixmap(QPixmap(QStringLiteral(":/icons/zelvora-64.png")));
    // This label and the two dates below start with a caption only or a zero count. Later texts go
    // through FitIdentityLabel, which derives the room from the label's x.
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
    // DX is the starting analysis, in line with the first text of AnalysisTypeLabel, "Countries,
    // Mixed, Any Mode".
    DXCheck->setChecked(true);
    StateCheck = new QCheckBox(QStringLiteral("WAS Analysis"), Panel4);
    StateCheck->setObjectName(QStringLiteral("StateCheck"));
    StateCheck->setFont(bold);
    StateCheck->setGeometry(78, 33, 114, 17);
    // Widens a box whose bold caption needs more than its design width, for example to 120 if the
    // hint is 120 and the design width 97. It does not make one narrower, and the height stays 17.
    for (QCheckBox* box : {DXCheck, StateCheck})
        box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
    // clicked comes from the user or click(), not from setChecked(), so a handler may set either
    // box without calling the other handler.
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
    // Chosen before the handler is connected, so the start choice cannot run RadioBandBtnClick
    // while the result lists do not exist yet. The mode group below keeps the same order.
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
    // The width is only a start value; FormResize sets it from Panel2, and the centred text moves
    // with it.
    AnalysisTypeLabel->setGeometry(14, 16, 635, 18);
    ConfirmedLabel =
        NewLabel(Panel2, "ConfirmedLabel", QStringLiteral("Confirmed"), {14, 48}, bold);
    UnconfirmedLabel = NewLabel(Panel2, "UnconfirmedLabel",
                                QStringLiteral("Worked But Unconfirmed"), {225, 48}, bold);
    NeededLabel =
        NewLabel(Panel2, "NeededLabel", QStringLiteral("Unworked Needed"), {445, 48}, bold);
    NeededLabel->setToolTip(QStringLiteral("Copy Needed List"));
    RichEditConfirmed = NewList(Panel2, "RichEditConfirmed", {14, 67, 197, 307});
    // A type of its own because the menus call its CopyCallSigns; its look comes from SetUpList
    // like the others.
    RichEditUnconfirmed = new UnconfirmedList(Panel2);
    SetUpList(RichEditUnconfirmed, "RichEditUnconfirmed", {225, 67, 206, 307});
    // Each entry stays on one line instead of wrapping, so a long one is reached with the
    // horizontal bar, which is kept on to hold the visible height constant.
    RichEditUnconfirmed->setLineWrapMode(QTextEdit::NoWrap);
    RichEditUnconfirmed->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEditNeeded = NewList(Panel2, "RichEditNeeded", {445, 67, 199, 307});
    ClickforDetailsLabel = new QLabel(QStringLiteral("Click line for QSO details"), Panel2);
    ClickforDetailsLabel->setObjectName(QStringLiteral("ClickforDetailsLabel"));
    ClickforDetailsLabel->setAlignment(Qt::AlignCenter);
    ClickforDetailsLabel->setGeometry(0, 380, 657, 13);
    QPalette grey;
    grey.setColor(QPalette::WindowText, Qt::gray);
    ClickforDetailsLabel->setPalette(grey);
    ClickforDetailsLabel->hide();

    // A child of the client area, not the main window's own status bar, so Qt does not place it;
    // FormResize must do so.
    StatusBar1 = new QStatusBar(client_);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusPanel = new QLabel(StatusBar1);
    StatusPanel->setObjectName(QStringLiteral("StatusPanel"));
    // The width is fixed at this minimum until PlaceStatusLine fits it to a text.
    StatusPanel->setFixedWidth(StatusPanelMinWidth);
    StatusPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatusBar1->addWidget(StatusPanel);
    StatusBar1->setGeometry(0, DesignClientHeight - 25, DesignClientWidth, 25);
    // A sibling of StatusBar1, not a child, so its position is in client area coordinates. The
    // Cancel button is the same, and both are hidden until work starts.
    ProgressBar1 = new QProgressBar(client_);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(85, 584, 150, 17);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();
    CancelAnalysisButton = new QPushButton(QStringLiteral("Cancel"), client_);
    CancelAnalysisButton->setObjectName(QStringLiteral("CancelAnalysisButton"));
    CancelAnalysisButton->setToolTip(QStringLiteral("Stop the analysis (Esc)"));
    // Clicking Cancel does not take the keyboard focus from the control the user was in, and Tab
    // skips the button.
    CancelAnalysisButton->setFocusPolicy(Qt::NoFocus);
    CancelAnalysisButton->resize(CancelAnalysisButton->sizeHint().width(), 21);
    CancelAnalysisButton->hide();
    connect(CancelAnalysisButton, &QPushButton::clicked, this, &TForm1::CancelAnalysisClick);

    // Tab order of the visible controls.
    setTabOrder(RadioBandBtn, RadioModeBtn);
    // Each call puts its second widget after its first, so the pairs form one chain and must stay
    // in this order. WAS comes before DX here although it stands below it in the panel.
    setTabOrder(RadioModeBtn, StateCheck);
    setTabOrder(StateCheck, DXCheck);
    setTabOrder(DXCheck, RichEditConfirmed);
    setTabOrder(RichEditConfirmed, RichEditUnconfirmed);
    setTabOrder(RichEditUnconfirmed, RichEditNeeded);
    setTabOrder(RichEditNeeded, FindURLdir);
    setTabOrder(FindURLdir, FileName);
    setTabOrder(FileName, AnalyzeBtn);

    client->OnResize([this] { FormResize(); });  // the resize rule, once every control exists
}

// The order is confirmed, unconfirmed, needed, from left to right as in the window; callers that
// use an index depend on it.
std::array<QTextEdit*, 3> TForm1::ResultListBoxes() const {
    return {RichEditConfirmed, RichEditUnconfirmed, RichEditNeeded};
}

void TForm1::FitIdentityLabel(QLabel* label, const QString& text) {
    // The room runs from the label's left edge to 4 pixels before the panel's right edge: 249 - 92
    // - 4 = 153 pixels for the three labels at x 92.
    FitLabel(label, text, Panel3->width() - label->x() - 4);
}

QString TForm1::DateLabelText(const QString& caption, const QDate& date) {
    // Uses the default locale's short form. An invalid date gives an empty string, so only the
    // caption remains.
    return caption + QLocale().toString(date, QLocale::ShortFormat);
}

// Cuts the wanted inner size to the usable screen, then shifts the window so its frame lies
// inside. If wanted fits, no resize is done, so this call does not apply the size itself.
void TForm1::FitOnScreen(QSize wanted) {
    const QScreen* screen = this->screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    // What the window system adds around the window: title bar and borders.
    const int extraW = frame.width() - inner.width();
    // Sizes given to resize() leave the frame out, while positions given to move() include it, so
    // both measures are needed below.
    const int extraH = frame.height() - inner.height();
    wanted = wanted.expandedTo(minimumSize());
    // The minimum width wins over the screen. With 1024 usable pixels and 16 of border, a wanted
    // width of 1100 becomes 1008, but a minimum of 1050 would give 1050.
    const int w = std::min(wanted.width(), std::max(area.width() - extraW, minimumWidth()));
    const int h = std::min(wanted.height(), std::max(area.height() - extraH, minimumHeight()));
    if (w != wanted.width() || h != wanted.height()) resize(w, h);
    const int outerW = w + extraW;
    const int outerH = h + extraH;
    // QRect::right() is the last pixel inside, hence the + 1: in an area from 0 to 1919 a window
    // 1000 wide at 1200 moves to 1920 - 1000 = 920. The left limit is applied last, so a window
    // wider than the area starts at its left edge; likewise the title bar stays at the top when it
    // is too high.
    const int x = std::max(area.left(), std::min(frame.x(), area.right() + 1 - outerW));
    const int y = std::max(area.top(), std::min(frame.y(), area.bottom() + 1 - outerH));
    if (x != frame.x() || y != frame.y()) move(x, y);
}

// Runs on each client area resize. Corrects a window that is too small, then places sidebar,
// status bar, panels and lists in turn. Later steps read sizes set by earlier ones, so the order
// matters.
void TForm1::FormResize() {
    int W = width();
    int H = height();
    // Taken before any resize() below, while window and client height still belong together.
    const int frameH = H - client_->height();  // menu bar above the client area
    // The sidebar's width plus three gaps: one on its left and two on its right, as the
    // subtraction in RsidebarL shows.
    const int RsidebarW = Panel3->width() + 3 * spacing;
    if (H < minH) {
        H = minH;
        resize(W, H);
    }
    // Narrower than this, Panel1 would end before the Analyze button does. With the design sizes
    // the button ends at 478 + 155 = 633; at exactly this window width mainW also comes to 633.
    const int minW2 = AnalyzeBtn->x() + AnalyzeBtn->width() + 2 * spacing + RsidebarW;
    if (W < std::max(minW, minW2)) {
        W = std::max(minW, minW2);
        resize(W, H);
    }
    // W and H hold the corrected size, so the rest is computed from them and not read from the
    // window again.
    const int ClientHeight = H - frameH;
    const int RsidebarL = W - RsidebarW + spacing;
    const int mainW = RsidebarL - 3 * spacing;

    Panel3->move(RsidebarL, Panel3->y());
    Panel4->move(RsidebarL, Panel4->y());
    RadioBandBtn->move(RsidebarL, RadioBandBtn->y());
    // Lines up the right edge with Panel3. At the design places that is 704 + 249 - 105 = 848.
    RadioModeBtn->move(RadioBandBtn->x() + Panel3->width() - RadioModeBtn->width(),
                       RadioModeBtn->y());
    Panel1->resize(mainW, Panel1->height());

    StatusBar1->setGeometry(0, ClientHeight - StatusBar1->height(), W, StatusBar1->height());
    // Panel2 takes the height left between Panel1 and the status bar, less the gaps;
    // RichEditHeight below depends on this new height.
    Panel2->resize(mainW,
                   ClientHeight - (Panel1->height() + StatusBar1->height() + 3 * spacing + 7));
    const int RichEditHeight = Panel2->height() - (RichEditConfirmed->y() + 2 * spacing);
    ClickforDetailsLabel->move(ClickforDetailsLabel->x(),
                               RichEditConfirmed->y() + RichEditHeight + 7);
    AnalysisTypeLabel->resize(Panel2->width() - 31, AnalysisTypeLabel->height());
    ClickforDetailsLabel->resize(Panel2->width(), ClickforDetailsLabel->height());

    // Columns two and three begin at third + spacing and 2 * third + spacing, and each is third -
    // spacing wide, which leaves one gap between them. The last ends at 3 * third, so the
    // division's remainder, at most 2 pixels, goes to the right margin.
    const int third = (mainW - spacing) / 3;
    RichEditConfirmed->setGeometry(RichEditConfirmed->x(), RichEditConfirmed->y(), third - spacing,
                                   RichEditHeight);
    RichEditUnconfirmed->setGeometry(third + spacing, RichEditUnconfirmed->y(), third - spacing,
                                     RichEditHeight);
    RichEditNeeded->setGeometry(2 * third + spacing, RichEditNeeded->y(), third - spacing,
                                RichEditHeight);
    // The headings follow their lists, so they are moved after the lists have their new x.
    UnconfirmedLabel->move(RichEditUnconfirmed->x(), UnconfirmedLabel->y());
    NeededLabel->move(RichEditNeeded->x(), NeededLabel->y());
    // Last, because it measures from the status bar's new place and width.
    PlaceStatusLine();
}

// The one place that fits text, bar and button together. Call it after any change to the text, to
// the visibility of the bar or button, or to the status bar's size.
void TForm1::PlaceStatusLine() {
    // The panel is as wide as its text (at least its design width); the progress bar, while
    // shown, takes the room to its right and the Cancel button the end, so none covers another.
    const bool progress = !ProgressBar1->isHidden();
    // isHidden() tells whether the widget itself was hidden. isVisible() would also be false while
    // the window is not yet shown, and no room would be kept.
    const int cancelW = CancelAnalysisButton->isHidden() ? 0 : CancelAnalysisButton->width();
    const int cancelRoom = cancelW > 0 ? cancelW + spacing / 2 : 0;
    // Until the status bar's layout has run, the panel's x is still 0; 2 pixels stand in for it.
    const int left = StatusPanel->x() > 0 ? StatusPanel->x() : 2;
    const int room =
        StatusBar1->width() - left - spacing - (progress ? MinProgressWidth + cancelRoom : 0);
    // The part of the panel's width that text cannot use: frame and margin on both sides plus 8
    // pixels of slack. With a 1-pixel frame and no margin it is 10, so a text 300 pixels wide asks
    // for 310.
    const int frame = 2 * StatusPanel->frameWidth() + StatusPanel->margin() * 2 + 8;
    const QFontMetrics metrics(StatusPanel->font());
    int panelW = std::max(StatusPanelMinWidth, metrics.horizontalAdvance(statusText_) + frame);
    QString shown = statusText_;
    if (panelW > room) {
        // Only a window narrower than the text: the middle of a long path gives way.
        panelW = std::max(room, StatusPanelMinWidth);
        // The text gets the panel width less the frame. The design minimum wins even if room is
        // smaller or negative.
        shown = metrics.elidedText(statusText_, Qt::ElideMiddle, panelW - frame);
    }
    StatusPanel->setText(shown);
    // The full text is offered as a tip only when it was shortened; an empty tip removes an
    // earlier one.
    StatusPanel->setToolTip(shown == statusText_ ? QString() : statusText_);
    StatusPanel->setFixedWidth(panelW);
    // left and panelW count from inside the status bar, so its own x is added to reach client area
    // coordinates.
    const int barLeft = StatusBar1->x() + left + panelW + spacing / 2;
    // cancelRoom already includes half a gap, so a shown Cancel button ends exactly one spacing
    // before the status bar's right edge. If it is hidden, the bar runs up to that point.
    const int barRight = StatusBar1->x() + StatusBar1->width() - spacing - cancelRoom;
    // In a very narrow window barRight can lie left of barLeft; the width then becomes 0, not
    // negative.
    ProgressBar1->setGeometry(barLeft,
                              StatusBar1->y() + (StatusBar1->height() - ProgressBar1->height()) / 2,
                              std::max(barRight - barLeft, 0), ProgressBar1->height());
    CancelAnalysisButton->move(
        barRight + spacing / 2,
        StatusBar1->y() + (StatusBar1->height() - CancelAnalysisButton->height()) / 2);
    CancelAnalysisButton->raise();
}

}  // namespace zelvora
