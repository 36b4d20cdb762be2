#pragma once
// The program's input field: a single-line text box with a key filter chosen
// by the kind of value, a length limit, the input colour while focused, a
// display format applied when the focus leaves and a validation that runs
// before the focus may leave. A value that fails keeps the focus: Tab, Enter,
// a click or a shortcut on another control of the same window do not act.
#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include <QLineEdit>

class usrText : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int AlfaCase READ AlfaCase WRITE LetAlfaCase)
    Q_PROPERTY(short alignment READ alignment WRITE LetAlignment)
    Q_PROPERTY(short Appearance READ Appearance WRITE LetAppearance)
    Q_PROPERTY(bool Obbligatorio READ Obbligatorio WRITE LetObbligatorio)
    Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE LetAutoSelect)
    Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE LetToolTipText)
    Q_PROPERTY(long BackColor READ BackColor WRITE LetBackColor)
    Q_PROPERTY(short BorderStyle READ BorderStyle WRITE LetBorderStyle)
    Q_PROPERTY(QString CarValidi READ CarValidi WRITE LetCarValidi)
    Q_PROPERTY(QString DataFormat READ DataFormat WRITE LetDataFormat)
    Q_PROPERTY(int DataType READ DataType WRITE LetDataType)
    Q_PROPERTY(int gesData READ gesData WRITE LetGesData)
    Q_PROPERTY(int DecimalDigits READ DecimalDigits WRITE LetDecimalDigits)
    Q_PROPERTY(bool Enabled READ Enabled WRITE LetEnabled)
    Q_PROPERTY(QFont Font READ Font WRITE LetFont)
    Q_PROPERTY(long ForeColor READ ForeColor WRITE LetForeColor)
    Q_PROPERTY(QString FormattedText READ FormattedText WRITE LetFormattedText)
    Q_PROPERTY(bool Locked READ Locked WRITE LetLocked)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE LetMaxLength)
    Q_PROPERTY(int MinLength READ MinLength WRITE LetMinLength)
    Q_PROPERTY(QString MaxValue READ MaxValue WRITE LetMaxValue)
    Q_PROPERTY(QString MinValue READ MinValue WRITE LetMinValue)
    Q_PROPERTY(QString PasswordChar READ PasswordChar WRITE LetPasswordChar)
    Q_PROPERTY(int SelLength READ SelLength WRITE LetSelLength)
    Q_PROPERTY(int SelStart READ SelStart WRITE LetSelStart)
    Q_PROPERTY(QString SelText READ SelText WRITE LetSelText)
    Q_PROPERTY(QString text READ text WRITE LetText)
    Q_PROPERTY(QString ValidMask READ ValidMask WRITE LetValidMask)
    Q_PROPERTY(int WhatsThisHelpID READ WhatsThisHelpID WRITE LetWhatsThisHelpID)
    Q_PROPERTY(bool CodKey READ CodKey WRITE LetCodKey)
    Q_PROPERTY(bool Uscita READ Uscita WRITE LetUscita)
    Q_PROPERTY(QString Tabella READ Tabella WRITE LetTabella)
    Q_PROPERTY(short Index READ Index WRITE LetIndex)
    Q_PROPERTY(bool Visible READ Visible WRITE LetVisible)

public:
    explicit usrText(QWidget* parent = nullptr);
    ~usrText() override;

    Q_INVOKABLE void SetFocus();

    int AlfaCase() const { return m_AlfaCase; }
    void LetAlfaCase(int v) { m_AlfaCase = v; }
    short alignment() const { return m_alignment; }
    void LetAlignment(short v);
    short Appearance() const { return m_Appearance; }
    void LetAppearance(short v);
    bool Obbligatorio() const { return m_Obbligatorio; }
    void LetObbligatorio(bool v) { m_Obbligatorio = v; }
    bool AutoSelect() const { return m_AutoSelect; }
    void LetAutoSelect(bool v) { m_AutoSelect = v; }
    QString ToolTipText() const;
    void LetToolTipText(const QString& v);
    long BackColor() const { return m_BackColor; }
    void LetBackColor(long v);
    short BorderStyle() const { return m_BorderStyle; }
    void LetBorderStyle(short v);
    QString CarValidi() const { return m_CarValidi; }
    void LetCarValidi(const QString& v) { m_CarValidi = v; }
    QString DataFormat() const { return m_DataFormat; }
    void LetDataFormat(const QString& v) { m_DataFormat = v; }
    int DataType() const { return m_DataType; }
    void LetDataType(int v) { m_DataType = v; }
    int gesData() const { return m_gesData; }
    void LetGesData(int v) { m_gesData = v; }
    int DecimalDigits() const { return m_DecimalDigits; }
    void LetDecimalDigits(int v) { m_DecimalDigits = v; }
    bool Enabled() const;
    void LetEnabled(bool v);
    QFont Font() const;
    void LetFont(const QFont& v);
    long ForeColor() const { return m_ForeColor; }
    void LetForeColor(long v);
    QString FormattedText() const;
    void LetFormattedText(const QString& v);
    bool Locked() const;
    void LetLocked(bool v);
    int MaxLength() const { return m_MaxLength; }
    void LetMaxLength(int v) { m_MaxLength = static_cast<qint16>(v); }
    int MinLength() const { return m_MinLength; }
    void LetMinLength(int v) { m_MinLength = static_cast<qint16>(v); }
    QString MaxValue() const { return m_MaxValue; }
    void LetMaxValue(const QString& v) { m_MaxValue = v; }
    QString MinValue() const { return m_MinValue; }
    void LetMinValue(const QString& v) { m_MinValue = v; }
    QString PasswordChar() const { return m_PasswordChar; }
    void LetPasswordChar(const QString& v);
    int SelLength() const;
    void LetSelLength(int v);
    int SelStart() const;
    void LetSelStart(int v);
    QString SelText() const;
    void LetSelText(const QString& v);
    QString text() const;
    void LetText(const QString& v);
    usrText* TxtLinked() const { return m_TxtLinked; }
    void SetTxtLinked(usrText* v) { m_TxtLinked = v; }
    QString ValidMask() const { return m_ValidMask; }
    void LetValidMask(const QString& v) { m_ValidMask = v; }
    int WhatsThisHelpID() const { return m_WhatsThisHelpID; }
    void LetWhatsThisHelpID(int v) { m_WhatsThisHelpID = v; }
    bool CodKey() const { return m_CodKey; }
    void LetCodKey(bool v) { m_CodKey = v; }
    bool Uscita() const { return m_Uscita; }
    void LetUscita(bool v) { m_Uscita = v; }
    QString Tabella() const { return m_Tabella; }
    void LetTabella(const QString& v) { m_Tabella = v; }
    // The window that holds the control (the form inside an MDI child too).
    QWidget* Parent() const;
    short Index() const { return m_Index; }
    void LetIndex(short v) { m_Index = v; }
    bool Visible() const;
    void LetVisible(bool v);

    // The text box inside the control.
    QLineEdit* txtEDIT() const { return m_txtEDIT; }

    // The validation run that decides whether the focus may leave.
    bool Valida();
    // The value V as shown with DataFormat.
    QString FormattaTesto(const QString& valore) const;
    // Type check and completion of dates and times; may rewrite the text.
    bool NormalizzaValore();
    bool ControllaIntervallo() const;
    // Why a value outside MinValue..MaxValue is refused, in the user's words.
    QString TestoIntervallo() const;

    // Whether a character is accepted while typing into the current text
    // (with `selezione` characters selected); `consegna` gets the character
    // to insert ("." may become the decimal separator).
    bool CarattereAccettato(QChar c, const QString& testo, QChar& consegna) const;

    // Colour as the program keeps it (red in the low byte, or a system colour).
    static QColor ColoreQt(long colore, const QWidget* w);

    // The caption that names the field on screen: a label whose buddy it is,
    // the label on its left in a grid, or the nearest label ending on its left
    // on the same line; "" when none ("&" and a closing ":" left out).
    QString NomeCampo() const;
    // Message 100 naming the field, with what is wrong when given: a refusal
    // says which field it is about.
    QString MessaggioCampo(const QString& dettaglio = QString()) const;

signals:
    void DisplayDes();
    void Conferma();
    void RiValidazione(bool& Valido);
    void RiValidate(bool& Cancel);
    void Cambia();
    void MouseUp(short Button, short Shift, float X, float Y);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

public:
    QSize sizeHint() const override;
    // A control whose dynamic property "CausesValidation" is false (a cancel
    // button) acts without validating the field that holds the focus, so a
    // user can always abandon an entry.
    static bool CausaValidazione(const QWidget* w);

private:
    friend class FiltroUscitaCampi;
    bool TastoPremuto(QKeyEvent* e);
    void IncollaFiltrato(const QString& testo);
    void PresaFuoco(Qt::FocusReason motivo);
    // True when the focus was taken back (the event then goes no further).
    bool PersaFuoco(Qt::FocusReason motivo);
    void RiprendiFuoco();
    // Validates before the focus moves away; true when it may move.
    bool ConsentiUscita();
    void Disponi();
    void ApplicaColori();
    void ApplicaPassword();
    void TestoCambiato();

    QLineEdit* m_txtEDIT = nullptr;
    int m_AlfaCase = 0;
    short m_alignment = 0;
    short m_Appearance = 1;
    bool m_Obbligatorio = false;
    bool m_AutoSelect = false;
    long m_BackColor = 0x80000005L;
    short m_BorderStyle = 0;
    QString m_CarValidi;
    QString m_DataFormat;
    int m_DataType = 0;
    int m_gesData = 0;
    int m_DecimalDigits = 0;
    long m_ForeColor = 0x80000008L;
    qint16 m_MaxLength = 0;
    qint16 m_MinLength = 0;
    QString m_MaxValue;
    QString m_MinValue;
    QString m_PasswordChar;
    QPointer<usrText> m_TxtLinked;
    QString m_ValidMask;
    int m_WhatsThisHelpID = 0;
    bool m_CodKey = false;
    bool m_Uscita = false;
    QString m_Tabella;
    short m_Index = 0;

    QString m_rifiuto;                // why the last validation refused the value, "" for a host's refusal
    bool m_inValidazione = false;     // a validation run is under way
    bool m_uscitaConvalidata = false; // the focus leaves after a passed validation
    bool m_inTroncamento = false;
    bool m_riprendendo = false; // taking the focus back after a refusal
    bool m_fuocoLogico = false; // entered and not yet left (another window may be active)
    bool m_selezionaAlRilascio = false; // entered by a click: AutoSelect once the press has placed the cursor
};
