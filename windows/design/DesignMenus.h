#pragma once
// The design window's menu bar and canvas pop-up menu, every menu and item held by its id.
// Built from the caption tables here; each item is connected to its command in DesignMenus.cpp.
#include "windows/design/DesignTexts.h"

#include <QPoint>

#include <array>
#include <functional>
#include <initializer_list>

class QAction;
class QMainWindow;
class QMenu;

namespace tess {

struct DesignMenus {
    std::array<QAction *, kMenuIdCount> actions{}; // the items of the bar and of the pop-up
    std::array<QMenu *, kMenuIdCount> menus{};     // the menus and submenus of the bar
    QMenu *menuPop = nullptr;
    std::function<void(QMenu &, const QPoint &)> popupRunner;

    QAction *act(MenuId id) const { return actions[size_t(id)]; }
    QMenu *menu(MenuId id) const { return menus[size_t(id)]; }

    // The bar and the pop-up with their Japanese captions, names and shortcuts, unconnected.
    void build(QMainWindow *window);
    template <class Ids> void setEnabled(const Ids &ids, bool on) const
    {
        for (MenuId id : ids)
            enable(id, on);
    }
    void setEnabled(std::initializer_list<MenuId> ids, bool on) const { setEnabled<>(ids, on); }
    void enable(MenuId id, bool on) const;
    void setCheckable(std::initializer_list<MenuId> ids) const;
    // The captions of the bar, or of the pop-up, in one language.
    void setBarCaptions(bool japanese) const;
    void setPopupCaptions(bool japanese) const;
};

} // namespace tess
