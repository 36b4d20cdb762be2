#pragma once
// Dialog windows that store their position for the next opening: once
// when done with (confirmed, cancelled or closed), loading on their first
// show; or once on closing after asking about changes not stored.
#include <QDialog>

class DialogoFinestra : public QDialog {
public:
    using QDialog::QDialog;

    // The loading, once, when the window is first shown (unless called before).
    virtual void Form_Load() {}
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    // False while there is no position of the window's own to store.
    virtual bool PosizioneDaSalvare() const { return true; }

private:
    bool posizioneSalvata_ = false;
};

// An evaluation window: the close box, Escape and Uscita ask first while
// there are changes not stored, and a refusal keeps the window open.
class DialogoConModifiche : public QDialog {
public:
    using QDialog::QDialog;

    void reject() override;

protected:
    // The answer to the question on changes (true when there are none).
    virtual bool PuoChiudere() = 0;
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Unload();

    bool scaricata_ = false;
};
