#pragma once

#include <QMenu>

class QToolBar;

namespace trv {

class Befehle;

// The Sketch menu of the menu bar: the sketch choice and the reinforcement of the sketch tool
// bar, and the commands of the sketch's pop-up menu, so every one of them is at hand from the
// keyboard too. It shows the commands that are wired, in the order of the tool bar.
class TSkizzenmenue : public QMenu {
    Q_OBJECT
public:
    TSkizzenmenue(Befehle& befehle, QWidget* eltern);

    // Fills the menu anew (after commands were wired or the language changed).
    void Fuellen();

    // The sketch tool bar for the keyboard and for narrow windows: its buttons take the Tab
    // focus and follow vor in the Tab chain, the last of them followed by nach; and the bar
    // keeps the width of all its buttons in every language, so none hides behind its
    // overflow button.
    static void LeisteEinrichten(QToolBar& leiste, QWidget* vor, QWidget* nach);

protected:
    void changeEvent(QEvent* ereignis) override;

private:
    void retranslateUi();

    Befehle& befehle_;
};

} // namespace trv
