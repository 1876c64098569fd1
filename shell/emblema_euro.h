#pragma once
// The Euro emblem of the windows that take an amount: a yellow Euro sign on
// a blue oval, shown in Euro mode only.
#include <QWidget>

namespace velto {

class EmblemaEuro : public QWidget {
    Q_OBJECT
public:
    explicit EmblemaEuro(QWidget* genitore = nullptr);
    QSize sizeHint() const override { return {44, 32}; }

protected:
    void paintEvent(QPaintEvent* evento) override;
};

}  // namespace velto
