// The dialogs that only the windows need, on top of the engine's dialog service.
#pragma once

#include "base/DialogService.h"

class QDialog;
class QPrinter;

namespace zelvora {

class UiDialogService : public DialogService {
  public:
    // The print dialog for this printer; true when the user confirmed it.
    virtual bool AskPrint(QPrinter& printer) = 0;
    // Shows one of the program's own windows modally and returns when it is closed.
    virtual void ShowModal(QDialog& window) = 0;
};

}  // namespace zelvora
