// Answering modal forms from the test. A modal form runs nested inside the
// handler that shows it, so the answer is armed before the call that opens the
// form, and a short timer gives it once the form is the active modal widget.
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <type_traits>

// Which modal form is answered: the one with an object name, any of a class
// (QMessageBox, a form's class), or whichever shows.
class ModalTarget
{
public:
    ModalTarget(const char *objectName) : m_name(QString::fromLatin1(objectName)) {}
    ModalTarget(const QString &objectName) : m_name(objectName) {}
    template <class T> static ModalTarget ofClass() { return ModalTarget(&T::staticMetaObject); }
    static ModalTarget any() { return ModalTarget(QString()); }

    bool matches(QWidget *modal) const
    {
        if (m_class)
            return m_class->cast(modal) != nullptr;
        return m_name.isEmpty() || modal->objectName() == m_name;
    }
    QString name() const
    {
        return m_class            ? QString::fromLatin1(m_class->className())
               : m_name.isEmpty() ? QStringLiteral("form")
                                  : m_name;
    }

private:
    explicit ModalTarget(const QMetaObject *type) : m_class(type) {}
    QString m_name;
    const QMetaObject *m_class = nullptr;
};

// What is done to the form once it shows.
class ModalAction
{
public:
    template <class F, class = std::enable_if_t<std::is_invocable_v<F, QWidget *>>>
    ModalAction(F callback) : m_callback(std::move(callback))
    {
    }

    static ModalAction close()
    {
        return ModalAction([](QWidget *modal) { modal->close(); });
    }
    // Clicks the form's button with that object name.
    static ModalAction click(const QString &button)
    {
        return ModalAction([button](QWidget *modal) {
            auto *b = modal->findChild<QAbstractButton *>(button);
            QVERIFY2(b, qPrintable(QStringLiteral("no button ") + button + QStringLiteral(" on ") +
                                   modal->objectName()));
            b->click();
        });
    }
    // Presses one of a message box's standard buttons.
    static ModalAction press(QMessageBox::StandardButton button)
    {
        return ModalAction([button](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY2(box && box->button(button), "no message box with that button");
            box->button(button)->click();
        });
    }

    void operator()(QWidget *modal) const { m_callback(modal); }

private:
    std::function<void(QWidget *)> m_callback;
};

// How long an answer is given: to the next matching form only, or to every one
// that shows while the answer's handle lives.
enum class Answering
{
    Next,
    Every
};

// The handle of an armed answer. Dropping it withdraws the answer, so a form
// that never showed cannot be answered by a later test.
class [[nodiscard]] ModalAnswer
{
    struct State
    {
        State(ModalTarget t, ModalAction a, Answering how, int withinMs)
            : target(std::move(t)), action(std::move(a)), answering(how),
              deadline(how == Answering::Next ? QDeadlineTimer(withinMs)
                                              : QDeadlineTimer(QDeadlineTimer::Forever))
        {
        }
        ModalTarget target;
        ModalAction action;
        Answering answering;
        QDeadlineTimer deadline;
        QTimer timer;
        int answers = 0;
    };

public:
    ModalAnswer(ModalTarget target, ModalAction action, Answering answering, int withinMs)
        : m_state(std::make_shared<State>(std::move(target), std::move(action), answering, withinMs))
    {
        State *s = m_state.get();
        s->timer.setInterval(5);
        QObject::connect(&s->timer, &QTimer::timeout, [s] { poll(*s); });
        s->timer.start();
    }

    bool answered() const { return m_state->answers > 0; }
    int answers() const { return m_state->answers; }
    // Lets events run until the form was answered; false when the time ran out first.
    bool wait(int ms = 5000) const
    {
        return QTest::qWaitFor([this] { return answered(); }, ms);
    }

private:
    static void poll(State &s)
    {
        if (s.deadline.hasExpired()) {
            s.timer.stop();
            qWarning("answerModal: no modal %s showed", qPrintable(s.target.name()));
            return;
        }
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || !s.target.matches(modal))
            return;
        const bool once = s.answering == Answering::Next;
        if (once)
            s.timer.stop();
        QPointer<QWidget> shown = modal;
        s.action(modal);
        ++s.answers;
        if (!once)
            return;
        // A failed check inside the answer must not leave the test hanging in exec().
        if (shown && shown->isVisible() && QApplication::activeModalWidget() == shown) {
            qWarning("answerModal: the answer left %s open", qPrintable(s.target.name()));
            if (auto *dialog = qobject_cast<QDialog *>(shown.data()))
                dialog->done(QDialog::Rejected);
            else
                shown->close();
        }
    }

    std::shared_ptr<State> m_state;
};

// Answers the next modal form that matches (within withinMs), or every one while
// the handle lives.
inline ModalAnswer answerModal(ModalTarget target, ModalAction action, Answering answering = Answering::Next,
                               int withinMs = 5000)
{
    return ModalAnswer(std::move(target), std::move(action), answering, withinMs);
}

// Answers the next modal form of class T with a call that gets it as a T.
template <class T>
ModalAnswer answerModal(std::function<void(T *)> answer, Answering answering = Answering::Next,
                        int withinMs = 5000)
{
    return answerModal(ModalTarget::ofClass<T>(),
                       ModalAction([answer](QWidget *modal) { answer(static_cast<T *>(modal)); }), answering,
                       withinMs);
}
