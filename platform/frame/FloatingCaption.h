// The caption of a floating toolbar's window: a small tool window's title bar,
// drawn by the style, with the window's title (the bar's name) and a close
// button. The window draws its own caption, as the framework's floating bars
// do, because a window manager's caption keeps its clicks to itself: taking
// hold of this one drags the bar and docks it where it is dropped, and a
// double click on it docks the bar (both handled by the window; this caption
// passes those clicks on). Active while the frame is.
#pragma once

#include <QWidget>

class QStyleOptionTitleBar;

namespace platform::frame {

class FloatingCaption : public QWidget {
public:
    // `frame` is the window whose activity the caption shows.
    FloatingCaption(QWidget* window, QWidget* frame);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void InitOption(QStyleOptionTitleBar* option) const;
    bool OnCloseButton(QPoint local) const;

    QWidget* frame_;
    bool closePressed_ = false;
};

}  // namespace platform::frame
