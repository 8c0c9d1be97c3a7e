#include "content/animation.h"

#include "content/catalogue.h"
#include "content/convertdat.h"
#include "content/stretchfile.h"
#include "shell/error.h"
#include "shell/qpro.h"
#include "shell/routines.h"
#include "shell/settings.h"

#include <optional>

namespace {
constexpr int16_t CatalogueSize = MaxStretches;

// The busy pointer for the length of a scope, restored however the scope ends.
struct BusyPointer
{
    explicit BusyPointer(IStretchView *view) : m_view(view)
    {
        if (m_view)
            m_view->setBusy(true);
    }
    ~BusyPointer()
    {
        if (m_view)
            m_view->setBusy(false);
    }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;

private:
    IStretchView *m_view;
};
} // namespace

QString NextStretch(int16_t direction, QString *saveFailure, IMessages *messages, IStretchView *view)
{
    std::optional<BusyPointer> busy(std::in_place, view);
    int16_t start = gSettings.CurrentStretch;
    // A current exercise outside the catalogue (a hand-edited settings file) would
    // never be met again by the walk: start from the end the walk comes from.
    if (start < 1 || start > CatalogueSize)
        start = direction > 0 ? CatalogueSize : 1;
    int16_t i = start;
    QString result;
    for (;;) {
        i = static_cast<int16_t>(i + direction);
        if (i > CatalogueSize)
            i = 1;
        if (i < 1)
            i = CatalogueSize;
        if (i == start && LoadedStretch == i)
            break;
        if (StretchAvailable(i)) {
            const QString problem = TempDirProblem(HelperTempDir());
            if (!problem.isEmpty()) {
                busy.reset();
                if (messages && !TempDirReported)
                    messages->show(problem, MessageIcon::Exclamation);
                TempDirReported = true;
                break;
            }
            TempDirReported = false;
            gSettings.CurrentStretch = i;
            try {
                SaveSettings(gSettings);
            } catch (const KinetraError &e) {
                if (!saveFailure)
                    throw;
                *saveFailure = e.text();
            }
            result = ExtractAnimation(Stripped(Stretches[i].FileName));
            break;
        }
        if (i == start)
            break;
    }
    return result;
}

void ShowStretch(IStretchView &view, const IClock &clock, int16_t index, const QString &path)
{
    AniStartTime = Timer(clock);
    if (index == LoadedStretch || index < 1 || index > CatalogueSize) {
        // A fresh extraction that will not be shown would outlive every later step.
        if (!CSNULL(path) && path != AniTempFile && Exist(path))
            KillFile(path);
        return;
    }
    if (!Exist(path))
        return;
    LoadedStretch = index;
    const StretchRecord &stretch = Stretches[index];
    // The player lets go of the old file before it is deleted.
    view.setPlaying(false);
    view.setAnimationFile(path);
    view.setPlaybackParameter(stretch.Playback);
    view.setInfo(ShownInstructions(index));
    view.setTitle(ShownTitle(index));
    if (!CSNULL(AniTempFile) && Exist(AniTempFile))
        KillFile(AniTempFile);
    AniTempFile = path;
    view.setPlaying(true);
    view.takeFocus();
}

void ResetAnimation(IStretchView &view)
{
    LoadedStretch = 0;
    view.setPlaying(false);
    view.setAnimationFile(QString());
}
