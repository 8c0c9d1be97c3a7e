// 3-D frame and panel: light grey containers drawn as sunken or raised panels.
#pragma once

#include <QFrame>

enum class Bevel
{
    Sunken,
    Raised
};

// Groups the controls placed inside it; sunken unless told otherwise.
class Frame3D : public QFrame
{
    Q_OBJECT

public:
    explicit Frame3D(QWidget *parent = nullptr);
    void setBevel(Bevel bevel);
    Bevel bevel() const;
};

// Holds a control in a raised panel; raised unless told otherwise.
class Panel3D : public QFrame
{
    Q_OBJECT

public:
    explicit Panel3D(QWidget *parent = nullptr);
    void setBevel(Bevel bevel);
    Bevel bevel() const;
};
