#include "controls/helpwindow.h"

#include "controls/twips.h"
#include "controls/windowroutines.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

namespace {

// One help window for the whole program, as the help engine had one.
QPointer<QTextBrowser> &helpBrowser()
{
    static QPointer<QTextBrowser> browser;
    return browser;
}

QTextBrowser *makeBrowser(QWidget *owner)
{
    // A child window of the owner's top-level window, so that it never outlives it.
    auto *browser = new QTextBrowser(owner ? owner->window() : nullptr);
    browser->setWindowFlags(Qt::Window);
    browser->setAttribute(Qt::WA_DeleteOnClose);
    browser->setObjectName(QStringLiteral("helpWindow"));
    browser->setWindowTitle(QCoreApplication::translate("HelpWindow", "Kinetra Help"));
    // Links move only within the help text: nothing is opened outside it.
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    QObject::connect(browser, &QTextBrowser::anchorClicked, browser, [browser](const QUrl &url) {
        if (url.isRelative() && url.path().isEmpty() && url.hasFragment())
            browser->scrollToAnchor(url.fragment());
    });
    // Esc and Ctrl+W close it, as they close a help viewer.
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto *shortcut = new QShortcut(keys, browser);
        QObject::connect(shortcut, &QShortcut::activated, browser, &QWidget::close);
    }
    // 520 x 560 pixels at 96 dpi, growing with the text at a higher resolution.
    browser->resize(QSize(Twips(7800), Twips(8400)).boundedTo(ScreenRoom(browser)));
    return browser;
}

} // namespace

bool WinHelp(QWidget *owner, const QString &path, int command, int data)
{
    Q_UNUSED(data);
    QPointer<QTextBrowser> &browser = helpBrowser();
    if (command == HELP_QUIT) {
        if (browser)
            browser->close();
        return true;
    }
    if (command != HELP_CONTENTS)
        return false;

    QString file = path;
    while (file.endsWith(QChar(0)))
        file.chop(1);
    QFile in(file);
    if (file.isEmpty() || !QFileInfo(file).isFile() || !in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray html = in.readAll();
    in.close();

    if (!browser)
        browser = makeBrowser(owner);
    // Pictures of the help text are looked up beside the help file, nowhere else.
    browser->setSearchPaths({QFileInfo(file).absolutePath()});
    browser->setHtml(QString::fromUtf8(html));
    browser->moveCursor(QTextCursor::Start);
    browser->verticalScrollBar()->setValue(0);
    browser->show();
    browser->raise();
    browser->activateWindow();
    return true;
}

QWidget *HelpWindow()
{
    return helpBrowser();
}
