#pragma once
// The stress questionnaire window, as the stress window opens it: on one
// questionnaire (0: a new one) of a group of a company. The questionnaire
// window implements it; the opener reaches it through it and never includes
// the window.
#include <QtGlobal>

class IQuestionario {
public:
    virtual ~IQuestionario() = default;
    virtual void ImpostaQuestionario(qint32 DittaCod, qint32 GrupId, qint32 QuestId) = 0;
};
