#include "app/fontwarmup.h"

#include <QApplication>
#include <fontconfig/fontconfig.h>

// FcInit keeps the configuration it reads as the current one; Qt's font database later
// takes that one instead of reading its own, provided nothing asks for a font first.
FontWarmUp::FontWarmUp() : m_thread([] { FcInit(); })
{
    // Qt's font database needs the application, so without one nothing has used a font yet.
    Q_ASSERT(!QCoreApplication::instance());
}

// Only a start-up that never reached wait() joins here; the rule is wait()'s.
FontWarmUp::~FontWarmUp()
{
    if (m_thread.joinable())
        m_thread.join();
}

void FontWarmUp::wait()
{
    if (!m_thread.joinable())
        return;
    // A widget is the first thing in Kinetra that uses a font (its polish, size hint or
    // paint); none yet means the wait still comes before the first form. This does not
    // see a QFontMetrics or QFontDatabase call without a widget: there is none before the
    // forms, and there must be none.
    Q_ASSERT(QApplication::allWidgets().isEmpty());
    m_thread.join();
}
