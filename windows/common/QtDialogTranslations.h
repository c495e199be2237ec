#pragma once
// Qt's own translations for its standard dialogs and buttons, in Japanese mode.
#include <memory>
#include <vector>

class QTranslator;

namespace tess {

// Installed while one lives and only in Japanese mode: a file chooser or a message box
// then reads 保存 / はい / キャンセル, and nothing else in the program changes language.
class QtDialogTranslations {
public:
    explicit QtDialogTranslations(bool japanese);
    ~QtDialogTranslations();
    QtDialogTranslations(const QtDialogTranslations &) = delete;
    QtDialogTranslations &operator=(const QtDialogTranslations &) = delete;
    bool installed() const { return !installed_.empty(); }

private:
    std::vector<std::unique_ptr<QTranslator>> installed_;
};

} // namespace tess
