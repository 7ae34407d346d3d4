#include "ui/main/Skizzenmenue.h"

#include "ui/main/Befehle.h"

#include <QAction>
#include <QEvent>
#include <QToolBar>
#include <QToolButton>

namespace trv {

namespace {

// Keeps a tool bar at least as wide as all its buttons whenever they change (texts of another
// language, a button shown or hidden).
class GanzeLeiste : public QObject {
public:
    explicit GanzeLeiste(QToolBar& leiste) : QObject(&leiste) { leiste.installEventFilter(this); }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::LayoutRequest || ereignis->type() == QEvent::Show) {
            auto* leiste = static_cast<QToolBar*>(objekt);
            const int breite = leiste->sizeHint().width();
            if (leiste->minimumWidth() != breite) {
                leiste->setMinimumWidth(breite);
            }
        }
        return false;
    }
};

} // namespace

TSkizzenmenue::TSkizzenmenue(Befehle& befehle, QWidget* eltern) : QMenu(eltern), befehle_(befehle) {
    setObjectName(QStringLiteral("mnuSkizze"));
    retranslateUi();
    Fuellen();
}

void TSkizzenmenue::Fuellen() {
    clear();
    const Befehle& b = befehle_;
    const std::initializer_list<QAction*> gruppen[] = {
        {b.tbAnsicht, b.tbDraufsicht, b.tbSchnitt, b.tbReihenAnsicht},
        {b.popmnuInZwischenablage, b.popmnuInDatei, b.popmnuVergroessern, b.popmnuDXFExport},
        {b.tbBewehrung}};
    for (const auto& gruppe : gruppen) {
        if (!isEmpty()) {
            addSeparator();
        }
        for (QAction* a : gruppe) {
            addAction(a);
        }
    }
}

void TSkizzenmenue::LeisteEinrichten(QToolBar& leiste, QWidget* vor, QWidget* nach) {
    new GanzeLeiste(leiste);
    // A tool bar makes its buttons without keyboard focus; these have no other place in the
    // window, so they join the Tab chain between the header fields and the sketch.
    QWidget* letzter = vor;
    for (QAction* a : leiste.actions()) {
        auto* knopf = qobject_cast<QToolButton*>(leiste.widgetForAction(a));
        if (knopf == nullptr) {
            continue;
        }
        knopf->setFocusPolicy(Qt::TabFocus);
        if (letzter != nullptr) {
            QWidget::setTabOrder(letzter, knopf);
        }
        letzter = knopf;
    }
    if (letzter != nullptr && nach != nullptr) {
        QWidget::setTabOrder(letzter, nach);
    }
}

void TSkizzenmenue::changeEvent(QEvent* ereignis) {
    QMenu::changeEvent(ereignis);
    if (ereignis->type() == QEvent::LanguageChange) {
        retranslateUi();
    }
}

void TSkizzenmenue::retranslateUi() {
    setTitle(tr("S&ketch"));
}

} // namespace trv
