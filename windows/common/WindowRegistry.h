#pragma once
// Every window exists at most once. Windows are found by their objectName; a closed
// window (WA_DeleteOnClose) drops out of the registry by itself.
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace tess {

class WindowRegistry {
public:
    QWidget *find(const QString &name) const
    {
        const auto it = windows_.find(name);
        return it == windows_.end() ? nullptr : it.value().data();
    }

    template <class W> W *find(const QString &name) const { return qobject_cast<W *>(find(name)); }

    // The open window of that name, or a new one made by create (loaded, not yet shown).
    // The window is deleted when it closes. loaded is set to true when it was made now.
    template <class W> W *obtain(const QString &name, const std::function<W *()> &create, bool *loaded = nullptr)
    {
        if (W *w = find<W>(name)) {
            if (loaded)
                *loaded = false;
            return w;
        }
        W *w = create();
        w->setObjectName(name);
        w->setAttribute(Qt::WA_DeleteOnClose, true);
        windows_.insert(name, QPointer<QWidget>(w));
        if (loaded)
            *loaded = true;
        return w;
    }

    // Closes the window of that name, if it is open. Returns what its close event decided.
    bool close(const QString &name)
    {
        QWidget *w = find(name);
        return w ? w->close() : true;
    }

    // The same, and when the close is accepted the window is deleted at once: close() only
    // schedules the deletion, and an opener right after must make a fresh window instead of
    // finding the closed one. False when its close was refused.
    bool closeNow(const QString &name)
    {
        QPointer<QWidget> w = find(name);
        if (!w)
            return true;
        if (!w->close())
            return false;
        windows_.remove(name);
        delete w.data();
        return true;
    }

    // Deletes every window at once, without their closing steps (the program is ending).
    void discardAll()
    {
        for (auto &p : windows_)
            delete p.data();
        windows_.clear();
    }

private:
    QHash<QString, QPointer<QWidget>> windows_;
};

} // namespace tess
