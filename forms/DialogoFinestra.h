#pragma once
// A dialog window that stores its position once when it is done with
// (confirmed, cancelled or closed), for the next opening.
#include <QDialog>

class DialogoFinestra : public QDialog {
public:
    using QDialog::QDialog;

    void done(int r) override;

protected:
    // False while there is no position of the window's own to store.
    virtual bool PosizioneDaSalvare() const { return true; }

private:
    bool posizioneSalvata_ = false;
};
