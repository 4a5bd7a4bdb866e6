// MapLists: building the lists of the mapping windows.
#include "ccmap/map_lists.h"

#include <QHeaderView>
#include <cstdio>

#include "skin/window_fonts.h"

namespace MapLists {

std::string Three(int n)
{
    char text[16];
    std::snprintf(text, sizeof text, "%03d", n);
    return text;
}

std::string TargetNumber(int target)
{
    return Three(target - 1);
}

Listbox* Make(QWidget* parent, const QStringList& headings, const std::vector<int>& widths, bool gridLines)
{
    auto* list = new Listbox(parent, static_cast<int>(headings.size()));
    list->setFont(WindowFonts::System(12));
    list->setHorizontalHeaderLabels(headings);
    for (int c = 0; c < static_cast<int>(widths.size()); ++c) list->setColumnWidth(c, widths[c]);
    QHeaderView* header = list->horizontalHeader();
    header->setFont(WindowFonts::System(12));
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->show();
    list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 4);
    list->setSortingEnabled(false);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setDragEnabled(false);
    list->setWordWrap(false);
    list->setShowGrid(gridLines);
    list->setGridStyle(Qt::SolidLine);
    return list;
}

}  // namespace MapLists
