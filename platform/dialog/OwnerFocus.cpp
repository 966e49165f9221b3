/*
 * Remembers a top-level window at construction and brings it back at destruction, unless it was
 * deleted or hidden meanwhile.
 */
#include "platform/dialog/OwnerFocus.h"

#include <QApplication>

namespace platform::dialog {

OwnerFocus::OwnerFocus(QWidget* owner) : owner_(owner ? owner->window() : QApplication::activeWindow()) {}

OwnerFocus::~OwnerFocus()
{
    if (!owner_ || !owner_->isVisible())
        return;
    owner_->raise();
    owner_->activateWindow();
}

}  // namespace platform::dialog
