// BankLists: the look every bank list shares.
#include "controls/bank_lists.h"

#include <QHeaderView>

namespace BankLists {

void SetUpList(List_BoxClass& list)
{
    list.FitText = true;
    list.setShowGrid(true);
    list.setGridStyle(Qt::SolidLine);
    list.setFrameShape(QFrame::Box);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list.horizontalHeader()->setStretchLastSection(true);
    list.setColumnWidth(0, 36);
    list.setAttribute(Qt::WA_MacShowFocusRect, false);
}

}  // namespace BankLists
