// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

#include "performance.h"

#include <QObject>

#include <functional>

class ChordPlayer;
class QWidget;

// Makes a chord diagram (or any control) strum its shape when activated: a
// click, or Enter, Return or Space while it has the focus. A chord without a
// shape strums nothing and says so by NothingToPlay. One line where the
// diagram is made:
//
//     ChordActivation::Install(diagram, [=] { return sound::ShapeFor(chord, instrument, capo); });
class ChordActivation : public QObject {
    Q_OBJECT

public:
    using ShapeSource = std::function<ladovik::sound::Shape()>;

    // Owned by `widget`; the shared player unless another is given.
    static ChordActivation* Install(QWidget* widget, ShapeSource shape, ChordPlayer* player = nullptr);

    void Activate();

signals:
    // Activated, but the shape was empty: nothing was asked of the player.
    void NothingToPlay();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ChordActivation(QWidget* widget, ShapeSource shape, ChordPlayer* player);

    ShapeSource shape_;
    ChordPlayer* player_;
};
