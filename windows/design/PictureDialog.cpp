/*
 * Turns a picture into a Design through a dialog with a crop, a grid size, a choice of characters
 * and a live preview. PictureCropView keeps the crop in picture pixels and signals changes; the
 * dialog then rebuilds converter_ from the cropped picture. Changes to the other controls go
 * through schedule(), which merges a burst into one refreshNow(). That method gathers the controls
 * into a request, converts it into result_ and repaints the preview, so result_ matches the
 * controls only after it has run. settingSize_ keeps the two linked size boxes from answering each
 * other.
 */
#include "windows/design/PictureDialog.h"

#include "windows/common/HelpKey.h"
#include "windows/common/Session.h"
#include "windows/design/PictureFiles.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace tess {

namespace {

constexpr int kSourceBox = 320; // the source picture is fitted into this square

// A Colour holds red in its lowest byte, then green, then blue: 0x0000FF gives pure red and
// 0xFF0000 pure blue. The grey frame keeps a white swatch visible on a white list.
QIcon Swatch(Colour c)
{
    QPixmap swatch(16, 16);
    swatch.fill(QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)));
    QPainter p(&swatch);
    p.setPen(Qt::gray);
    p.drawRect(0, 0, 15, 15);
    return QIcon(swatch);
}

} // namespace

PictureCropView::PictureCropView(const QImage &picture, QWidget *parent)
    : QWidget(parent), pictureSize_(picture.size()), crop_(picture.rect())
{
    // The 1.0 keeps a small picture at its own size; only larger ones shrink. A 1280 x 640 picture
    // gets the scale 0.25 and shows as 320 x 160.
    scale_ = std::min({1.0, double(kSourceBox) / std::max(1, picture.width()),
                       double(kSourceBox) / std::max(1, picture.height())});
    // A very flat picture would otherwise lose a side: 4000 x 2 scales by 0.08, and the height of
    // 0.16 would be cut to 0.
    const QSize shownSize(std::max(1, int(picture.width() * scale_)), std::max(1, int(picture.height() * scale_)));
    shown_ = picture.scaled(shownSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    setFixedSize(shown_.size());
    setCursor(Qt::CrossCursor);
}

void PictureCropView::setCrop(const QRect &crop)
{
    // The crop is kept inside the picture, and an empty one stands for the whole picture, so the
    // converter is not handed an empty area.
    const QRect clipped = crop.normalized().intersected(QRect(QPoint(0, 0), pictureSize_));
    const QRect next = clipped.isEmpty() ? QRect(QPoint(0, 0), pictureSize_) : clipped;
    // An unchanged crop sends no signal, which spares the dialog a new converter for each mouse
    // move within the same picture pixel.
    if (next == crop_)
        return;
    crop_ = next;
    update();
    emit cropChanged();
}

// The upper limit is the width itself, not width - 1, because the result serves as an edge of the
// crop: the last column can be taken in only if the right edge may equal the width. Positions
// outside the widget, as in a drag past its border, are clamped too.
QPoint PictureCropView::toPicture(const QPoint &p) const
{
    return QPoint(std::clamp(int(p.x() / scale_), 0, pictureSize_.width()),
                  std::clamp(int(p.y() / scale_), 0, pictureSize_.height()));
}

QPoint PictureCropView::toWidget(const QPoint &p) const { return QPoint(int(p.x() * scale_), int(p.y() * scale_)); }

void PictureCropView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, shown_);
    // The far corner is built from width and height because QRect::bottomRight() lies one pixel
    // short of the edge.
    const QRect r(toWidget(crop_.topLeft()), toWidget(crop_.topLeft() + QPoint(crop_.width(), crop_.height())));
    // Outside the crop dimmed, the crop framed.
    QRegion outside(rect());
    outside -= QRegion(r);
    // Subtracting the crop leaves a region made of rectangles, four for a crop in the middle. They
    // are veiled in translucent white over the picture drawn before, and the frame goes on last so
    // that it stays clear.
    for (const QRect &o : outside)
        p.fillRect(o, QColor(255, 255, 255, 150));
    p.setPen(QPen(Qt::magenta, 1, Qt::DashLine));
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void PictureCropView::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // The start is stored in picture pixels, the unit of setCrop(). Pressing alone leaves the crop
    // as it is.
    pressed_ = toPicture(e->position().toPoint());
    dragging_ = true;
}

void PictureCropView::mouseMoveEvent(QMouseEvent *e)
{
    if (!dragging_)
        return;
    const QPoint at = toPicture(e->position().toPoint());
    // From the pixel pressed to the one under the pointer, whichever way the drag went.
    const int x0 = std::min(at.x(), pressed_.x()), x1 = std::max(at.x(), pressed_.x());
    const int y0 = std::min(at.y(), pressed_.y()), y1 = std::max(at.y(), pressed_.y());
    // A drag without extent in either direction is ignored; setCrop() would take an empty
    // rectangle as the whole picture, so a mere click would discard the crop. At scale 0.25, a
    // drag from x = 10 to x = 50 gives a crop from 40 with width 160.
    if (x1 > x0 && y1 > y0)
        setCrop(QRect(x0, y0, x1 - x0, y1 - y0));
}

void PictureCropView::mouseReleaseEvent(QMouseEvent *e)
{
    // The release position counts as the last move, so this has to run before dragging_ is
    // cleared.
    mouseMoveEvent(e);
    dragging_ = false;
}

PictureDialog::PictureDialog(Session &session, const QImage &picture, int defaultColumns,
                             const BlockPainter &painter, QWidget *parent)
    : QDialog(parent), s_(session), picture_(picture), painter_(painter)
{
    setObjectName(QString::fromLatin1(kName));
    // The palettes must be there before build(), which fills the character list from them. Without
    // the hook palettes_ stays as default-constructed.
    if (s_.hooks.paletteColours)
        palettes_ = s_.hooks.paletteColours();
    build();
    caption();
    InstallHelpKey(s_, this, help::Picture);
    // refreshNow() uses converter_ unchecked, so it is made before any update can run.
    converter_ = std::make_unique<PictureConverter>(WorkPicture(picture_, picSource->crop()));
    // The signals are already connected by build(). The flag makes both handlers return early, so
    // the starting size causes no scheduled update, and refreshNow() below fills result_ before
    // the constructor ends.
    settingSize_ = true;
    spnWidth->setValue(std::clamp(defaultColumns, kMinSize, kMaxSize));
    spnHeight->setValue(AspectRows(picture_.width(), picture_.height(), spnWidth->value()));
    settingSize_ = false;
    refreshNow();
}

PictureDialog::~PictureDialog() = default;

QRect PictureDialog::crop() const { return picSource->crop(); }

void PictureDialog::build()
{
    auto *outer = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    outer->addLayout(left);
    outer->addLayout(right, 1);

    picSource = new PictureCropView(picture_, this);
    picSource->setObjectName(QStringLiteral("picSource"));
    left->addWidget(picSource, 0, Qt::AlignHCenter);
    cmdWhole = new QPushButton(this);
    cmdWhole->setObjectName(QStringLiteral("cmdWhole"));
    // Push buttons in a dialog are auto-default and would take Enter while focused; with this off,
    // Enter goes to OK.
    cmdWhole->setAutoDefault(false);
    left->addWidget(cmdWhole, 0, Qt::AlignLeft);

    auto *size = new QGridLayout;
    lblWidth = new QLabel(this);
    lblHeight = new QLabel(this);
    spnWidth = new QSpinBox(this);
    spnHeight = new QSpinBox(this);
    spnWidth->setObjectName(QStringLiteral("spnWidth"));
    spnHeight->setObjectName(QStringLiteral("spnHeight"));
    for (QSpinBox *b : {spnWidth, spnHeight})
        b->setRange(kMinSize, kMaxSize);
    lblWidth->setBuddy(spnWidth);
    lblHeight->setBuddy(spnHeight);
    chkAspect = new QCheckBox(this);
    chkAspect->setObjectName(QStringLiteral("chkAspect"));
    chkAspect->setChecked(true);
    size->addWidget(lblWidth, 0, 0);
    size->addWidget(spnWidth, 0, 1);
    size->addWidget(lblHeight, 0, 2);
    size->addWidget(spnHeight, 0, 3);
    size->addWidget(chkAspect, 1, 0, 1, 4);
    left->addLayout(size);

    chkDither = new QCheckBox(this);
    chkDither->setObjectName(QStringLiteral("chkDither"));
    left->addWidget(chkDither);
    lblChars = new QLabel(this);
    left->addWidget(lblChars);
    lstChars = new QListWidget(this);
    lstChars->setObjectName(QStringLiteral("lstChars"));
    lblChars->setBuddy(lstChars);
    left->addWidget(lstChars, 1);
    chkLines = new QCheckBox(this);
    chkLines->setObjectName(QStringLiteral("chkLines"));
    left->addWidget(chkLines);

    auto *scroll = new QScrollArea(this);
    // caption() looks the scroll area up by this name and uses the result unchecked, so the two
    // strings must stay the same.
    scroll->setObjectName(QStringLiteral("Contena"));
    scroll->setMinimumSize(420, 360);
    scroll->setBackgroundRole(QPalette::Base);
    // No parent is given here because setWidget() below makes the scroll area its owner.
    picPreview = new QLabel;
    picPreview->setObjectName(QStringLiteral("picPreview"));
    picPreview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll->setWidget(picPreview);
    // The label keeps its own size, which refreshNow() sets to that of the picture; larger
    // previews then scroll.
    scroll->setWidgetResizable(false);
    right->addWidget(scroll, 1);
    lblMeasure = new QLabel(this);
    lblMeasure->setObjectName(QStringLiteral("lblMeasure"));
    right->addWidget(lblMeasure);
    lblFallback = new QLabel(this);
    lblFallback->setObjectName(QStringLiteral("lblFallback"));
    lblFallback->setWordWrap(true);
    lblFallback->hide();
    right->addWidget(lblFallback);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    right->addLayout(buttons);

    // Filled before the connections below, so ticking the new items does not set off updates.
    fillCandidateList();

    connect(picSource, &PictureCropView::cropChanged, this, [this] { cropChanged(); });
    connect(cmdWhole, &QPushButton::clicked, this, [this] { picSource->setCrop(picture_.rect()); });
    connect(spnWidth, &QSpinBox::valueChanged, this, [this] { widthChanged(); });
    connect(spnHeight, &QSpinBox::valueChanged, this, [this] { heightChanged(); });
    // Turning the ratio back on keeps the width and derives the height from it. Turning it off
    // changes nothing in the result.
    connect(chkAspect, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            widthChanged();
    });
    connect(chkDither, &QCheckBox::toggled, this, [this] { schedule(); });
    connect(chkLines, &QCheckBox::toggled, this, [this] { schedule(); });
    connect(lstChars, &QListWidget::itemChanged, this, [this] { schedule(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        // A change made just before OK may still wait for its timer. Converting now makes
        // conversion() match the controls when the dialog closes.
        refreshNow();
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Needs the widgets made by build(). The letters after & are the same in both languages and must
// stay distinct, as each is a keyboard shortcut.
void PictureDialog::caption()
{
    const bool ja = s_.modes.japanese();
    setWindowTitle(ja ? QStringLiteral("画像からﾃﾞｻﾞｲﾝを作成") : QStringLiteral("Import Picture as Design"));
    cmdWhole->setText(ja ? QStringLiteral("画像全体(&A)") : QStringLiteral("&All of the picture"));
    lblWidth->setText(ja ? QStringLiteral("幅(&W):") : QStringLiteral("&Width:"));
    lblHeight->setText(ja ? QStringLiteral("高さ(&H):") : QStringLiteral("&Height:"));
    spnWidth->setSuffix(ja ? QStringLiteral(" ﾌﾞﾛｯｸ") : QStringLiteral(" blocks"));
    spnHeight->setSuffix(ja ? QStringLiteral(" 行") : QStringLiteral(" rows"));
    chkAspect->setText(ja ? QStringLiteral("縦横比を保つ(&K)") : QStringLiteral("&Keep aspect"));
    chkDither->setText(ja ? QStringLiteral("ディザリング(&D)") : QStringLiteral("&Dithering"));
    lblChars->setText(ja ? QStringLiteral("使う文字(&C):") : QStringLiteral("&Characters to use:"));
    chkLines->setText(ja ? QStringLiteral("罫線表の文字も使う(&L)") : QStringLiteral("Also the &Line Table's characters"));
    lblFallback->setText(ja ? QStringLiteral("全角文字だけでは奇数の幅を埋められないため，各行の最後の列に半角の文字を使っています．")
                            : QStringLiteral("Full-width characters alone cannot fill an odd width: the last column of "
                                             "each row takes a half-width character."));
    cmdOK->setText(QStringLiteral("OK"));
    cmdCancel->setText(ja ? QStringLiteral("ｷｬﾝｾﾙ") : QStringLiteral("Cancel"));
    picSource->setAccessibleName(ja ? QStringLiteral("元の画像 (ドラッグで範囲を選択)")
                                    : QStringLiteral("Picture (drag to crop)"));
    picPreview->setAccessibleName(ja ? QStringLiteral("プレビュー") : QStringLiteral("Preview"));
    findChild<QWidget *>(QStringLiteral("Contena"))->setAccessibleName(picPreview->accessibleName());
    lstChars->setAccessibleName(ja ? QStringLiteral("使う文字") : QStringLiteral("Characters to use"));
}

void PictureDialog::fillCandidateList()
{
    const bool ja = s_.modes.japanese();
    lstChars->clear();
    // The items follow the order of OfferedCandidates() with the same arguments as in
    // candidates(), which matches ticks to candidates by index. Sorting or filtering the list here
    // would put ticks on the wrong characters.
    for (const PictureCandidate &c : OfferedCandidates(palettes_, false)) {
        const QString text = c.empty ? (ja ? QStringLiteral("(空白ブロック)") : QStringLiteral("(empty block)"))
                                     : c.glyph + (c.full ? (ja ? QStringLiteral("  全角") : QStringLiteral("  full-width"))
                                                         : QString());
        auto *item = new QListWidgetItem(Swatch(c.colour), text, lstChars);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Checked);
    }
}

std::vector<PictureCandidate> PictureDialog::candidates() const
{
    // The list holds the table's candidates and, last, the empty block; the Line Table's
    // come between them when asked for, all ticked.
    std::vector<PictureCandidate> table = OfferedCandidates(palettes_, false);
    for (int i = 0; i < int(table.size()) && i < lstChars->count(); ++i)
        table[size_t(i)].ticked = lstChars->item(i)->checkState() == Qt::Checked;
    // Both end() - 1 steps drop the closing empty block and need a list that is not empty. With A,
    // B, empty in the table and X, empty from the lines, the result is A, B, X, empty: the table's
    // own empty block, with its tick, closes the list once.
    std::vector<PictureCandidate> out(table.begin(), table.end() - 1);
    if (chkLines->isChecked()) {
        ImportColours lines;
        lines.lines = palettes_.lines;
        const std::vector<PictureCandidate> l = OfferedCandidates(lines, true);
        out.insert(out.end(), l.begin(), l.end() - 1);
    }
    out.push_back(table.back());
    return out;
}

void PictureDialog::cropChanged()
{
    // The converter works on the cropped pixels, so a new crop needs a new one. This happens at
    // once for each change; only the conversion is put off.
    converter_ = std::make_unique<PictureConverter>(WorkPicture(picture_, picSource->crop()));
    // A crop of another shape needs another height for the same width. widthChanged() schedules by
    // itself, and the second schedule() then finds pending_ set and returns.
    if (chkAspect->isChecked())
        widthChanged();
    schedule();
}

void PictureDialog::widthChanged()
{
    if (settingSize_)
        return;
    if (chkAspect->isChecked()) {
        // Setting the height fires heightChanged(), which without the flag would compute the width
        // back from a whole number of rows and could alter the number just typed.
        settingSize_ = true;
        spnHeight->setValue(AspectRows(crop().width(), crop().height(), spnWidth->value()));
        settingSize_ = false;
    }
    schedule();
}

void PictureDialog::heightChanged()
{
    if (settingSize_)
        return;
    if (chkAspect->isChecked()) {
        settingSize_ = true;
        spnWidth->setValue(AspectColumns(crop().width(), crop().height(), spnHeight->value()));
        settingSize_ = false;
    }
    schedule();
}

void PictureDialog::schedule()
{
    if (pending_)
        return;
    pending_ = true;
    // Several changes in a row (a typed number, a crop drag) make one update.
    QTimer::singleShot(0, this, [this] {
        if (pending_)
            refreshNow();
    });
}

void PictureDialog::refreshNow()
{
    pending_ = false;
    PictureRequest request;
    request.columns = spnWidth->value();
    request.rows = spnHeight->value();
    request.dither = chkDither->isChecked();
    request.candidates = candidates();
    result_ = converter_->convert(request);
    // An empty painter_ gives a null image, and the preview is then blank while the measures are
    // still shown.
    const QImage shown = painter_ ? painter_(result_.design) : QImage();
    picPreview->setPixmap(QPixmap::fromImage(shown));
    picPreview->resize(shown.size());
    const bool ja = s_.modes.japanese();
    const QString de = QString::number(result_.meanDeltaE, 'f', 2);
    // The share is a fraction, shown as a percentage: 0.125 becomes 12.5.
    const QString lone = QString::number(result_.loneShare * 100, 'f', 1);
    lblMeasure->setText(ja ? QStringLiteral("平均色差 ΔE %1　孤立ブロック %2 %").arg(de, lone)
                           : QStringLiteral("Mean colour difference ΔE %1    Lone blocks %2 %").arg(de, lone));
    lblFallback->setVisible(result_.fallback);
    // OK needs at least one ticked candidate. The empty block counts, and so do the Line Table's
    // characters when they are included.
    bool any = false;
    for (const PictureCandidate &c : request.candidates)
        any = any || c.ticked;
    cmdOK->setEnabled(any);
}

} // namespace tess
