/*
 * Shows the CP932 map one JIS row at a time, as a grid laid out by code. Choosing a list line
 * leads to showRow, which fills the grid; a search finds its place in the shared map, goes through
 * the same showRow and then moves the current cell. Clicking a cell hands its character to pick.
 * shownRow_ ties the grid to the map: entryAt and cellOf read cells against that row, so it must
 * change together with the grid's contents.
 */
#include "windows/palettes/CharMapWindow.h"

#include "windows/common/Fonts.h"
#include "windows/common/HelpKey.h"
#include "windows/common/Session.h"
#include "windows/common/Window.h"
#include "windows/palettes/Palettes.h"
#include "windows/palettes/RegistCharWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tess {

CharMapWindow::CharMapWindow(Palettes &palettes, QWidget *parent) : QWidget(parent), p_(palettes)
{
    setObjectName(QString::fromLatin1(names::CharMap));
    // The map is the Character Table's tool; its topic tells of both.
    InstallHelpKey(p_.session, this, help::CharacterTable);
    const bool ja = p_.session.modes.japanese();
    setWindowTitle(ja ? QStringLiteral("文字一覧") : QStringLiteral("Character Map"));

    lstRows = new QListWidget(this);
    lstRows->setObjectName(QStringLiteral("lstRows"));
    // BuildCharMap starts a row only when it has an entry to put in it, so front() and back()
    // exist for each row.
    for (const CharMapRow &r : rows_) {
        const QString range = CodeText(r.entries.front().code) + QStringLiteral("–") + CodeText(r.entries.back().code);
        lstRows->addItem(QStringLiteral("%1  (%2)").arg(r.name, range));
    }
    lstRows->setMinimumWidth(220);
    lstRows->setAccessibleName(ja ? QStringLiteral("JIS の区") : QStringLiteral("JIS rows"));

    tblChars = new QTableWidget(this);
    tblChars->setObjectName(QStringLiteral("tblChars"));
    tblChars->setColumnCount(kColumns);
    tblChars->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblChars->setSelectionMode(QAbstractItemView::SingleSelection);
    tblChars->setFont(DesignFont(kMsGothic, 14));
    tblChars->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tblChars->horizontalHeader()->setDefaultSectionSize(34);
    tblChars->verticalHeader()->setDefaultSectionSize(34);
    QStringList columns;
    for (int c = 0; c < kColumns; ++c)
        columns << QString::number(c, 16).toUpper();
    tblChars->setHorizontalHeaderLabels(columns);
    tblChars->setAccessibleName(ja ? QStringLiteral("文字") : QStringLiteral("Characters"));
    tblChars->setAccessibleDescription(ja ? QStringLiteral("クリックした文字をコピーします") : QStringLiteral("Click a character to copy it"));

    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setPlaceholderText(ja ? QStringLiteral("文字または 16 進コード (例 82A0)")
                                     : QStringLiteral("Character or hex code (e.g. 82A0)"));
    txtSearch->setAccessibleName(ja ? QStringLiteral("探す文字") : QStringLiteral("Character to find"));
    txtSearch->setAccessibleDescription(txtSearch->placeholderText());
    cmdSearch = new QPushButton(ja ? QStringLiteral("検索") : QStringLiteral("&Find"), this);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    lblInfo = new QLabel(this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setTextFormat(Qt::PlainText);

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(txtSearch, 1);
    searchRow->addWidget(cmdSearch);
    auto *body = new QHBoxLayout;
    body->addWidget(lstRows);
    body->addWidget(tblChars, 1);
    auto *all = new QVBoxLayout(this);
    all->addLayout(searchRow);
    all->addLayout(body, 1);
    all->addWidget(lblInfo);

    connect(lstRows, &QListWidget::currentRowChanged, this, &CharMapWindow::showRow);
    connect(cmdSearch, &QPushButton::clicked, this, &CharMapWindow::search);
    connect(txtSearch, &QLineEdit::returnPressed, this, &CharMapWindow::search);
    connect(tblChars, &QTableWidget::cellClicked, this, [this](int r, int c) {
        if (const CharMapEntry *e = entryAt(r, c))
            pick(e->glyph);
    });
    // The current cell also moves by keyboard and by search, so the codes are shown here and
    // copying is left to the click. One UTF-16 unit is enough for the U+ value, as the map keeps
    // only codes that decode to a single unit.
    connect(tblChars, &QTableWidget::currentCellChanged, this, [this](int r, int c) {
        if (const CharMapEntry *e = entryAt(r, c))
            lblInfo->setText(QStringLiteral("%1  %2  U+%3")
                                 .arg(e->glyph, CodeText(e->code))
                                 .arg(e->glyph.at(0).unicode(), 4, 16, QLatin1Char('0'))
                                 .toUpper());
    });

    tblChars->setMinimumWidth(34 * kColumns + 80);
    resize(34 * kColumns + 340, 540);
    // Comes after the connects: the change of line calls showRow(0), which gives the grid its
    // first contents and shownRow_ its first valid value.
    lstRows->setCurrentRow(0);
    CloseOnEscape(this);
    TabInReadingOrder(this);
    PaintOnceWhenActivated(this);
}

// Returns null for a cell with no item, which is how an unassigned code looks. The pointer goes
// into the map that CharMap keeps for the whole run, so it outlives a change of row.
const CharMapEntry *CharMapWindow::entryAt(int tableRow, int column) const
{
    if (shownRow_ < 0)
        return nullptr;
    const QTableWidgetItem *item = tblChars->item(tableRow, column);
    if (!item)
        return nullptr;
    const auto &entries = rows_[size_t(shownRow_)].entries;
    const int i = item->data(Qt::UserRole).toInt();
    return i >= 0 && i < int(entries.size()) ? &entries[size_t(i)] : nullptr;
}

QPoint CharMapWindow::cellOf(quint16 code) const
{
    if (shownRow_ < 0)
        return {-1, -1};
    const int base = rows_[size_t(shownRow_)].entries.front().code & ~0xF;
    return QPoint(code & 0xF, ((code & ~0xF) - base) >> 4);
}

void CharMapWindow::showRow(int row)
{
    if (row < 0 || row >= int(rows_.size()) || row == shownRow_)
        return;
    // Set before the grid is filled because cellOf reads it, and before the list is moved below,
    // because that calls showRow again and the check above then ends the second call.
    shownRow_ = row;
    // Laid out by code: the line header and the column give the code, unassigned codes
    // stay empty.
    const auto &entries = rows_[size_t(row)].entries;
    const int base = entries.front().code & ~0xF;
    // Both ends are rounded down to 16 and the last line counts too: 829F to 82F1 gives (82F0 -
    // 8290) >> 4 = 6, plus 1, so 7 lines.
    const int lines = (((entries.back().code & ~0xF) - base) >> 4) + 1;
    // Cleared before the line count changes: if dropping lines moves the current cell, entryAt
    // finds no item there and cannot read an old index against the new row.
    tblChars->clearContents();
    tblChars->setRowCount(lines);
    QStringList heads;
    for (int l = 0; l < lines; ++l)
        heads << CodeText(quint16(base + l * 16));
    tblChars->setVerticalHeaderLabels(heads);
    for (size_t i = 0; i < entries.size(); ++i) {
        auto *item = new QTableWidgetItem(entries[i].glyph);
        item->setTextAlignment(Qt::AlignCenter);
        item->setToolTip(CodeText(entries[i].code));
        // entryAt reads this index back; gaps between the codes mean that a cell's position alone
        // does not give it.
        item->setData(Qt::UserRole, int(i));
        const QPoint cell = cellOf(entries[i].code);
        tblChars->setItem(cell.y(), cell.x(), item);
    }
    // A search arrives here without touching the list, so the list is brought along.
    if (lstRows->currentRow() != row)
        lstRows->setCurrentRow(row);
}

bool CharMapWindow::search()
{
    const auto place = Search(rows_, txtSearch->text());
    if (!place) {
        lblInfo->setText(p_.session.modes.japanese() ? QStringLiteral("見つかりません") : QStringLiteral("Not found"));
        return false;
    }
    showRow(place->row);
    const QPoint cell = cellOf(rows_[size_t(place->row)].entries[size_t(place->entry)].code);
    tblChars->setCurrentCell(cell.y(), cell.x());
    tblChars->scrollToItem(tblChars->currentItem());
    return true;
}

void CharMapWindow::pick(const QString &glyph)
{
    if (QClipboard *cb = QApplication::clipboard())
        cb->setText(glyph);
    if (auto *input = p_.session.registry.find<RegistCharWindow>(QString::fromLatin1(names::RegistChar)))
        input->insertText(glyph);
}

} // namespace tess
