#include "input/KeyEntry.h"

KeyEntry::KeyEntry(QString& answer, StaleAnswer staleAnswer, KeyEcho echo)
    : m_answer(answer), m_staleAnswer(staleAnswer), m_echo(echo)
{
}

void KeyEntry::type(QChar character)
{
    if (m_staleAnswer == StaleAnswer::ClearedByTyping && !m_answer.isEmpty()) {
        m_answer.clear();
        m_text.clear();
    }
    m_text.append(character);
}

void KeyEntry::decimalPoint()
{
    if (!m_decimalPointAllowed)
        return;
    m_text.append(QLatin1Char('.'));
    m_decimalPointAllowed = false;
}

void KeyEntry::backspace()
{
    if (m_text.isEmpty())
        return;
    m_text.chop(1);
    if (m_text.isEmpty())
        m_decimalPointAllowed = true;
}

void KeyEntry::clear()
{
    m_text.clear();
    m_decimalPointAllowed = true;
}

bool KeyEntry::confirm()
{
    if (m_text.isEmpty())
        return false;
    m_answer = m_text;
    return true;
}

void KeyEntry::erase()
{
    clear();
    m_answer.clear();
}

void KeyEntry::cancel()
{
    m_answer.clear();
}

QString KeyEntry::shown() const
{
    return m_echo == KeyEcho::Masked ? QString(m_text.size(), QLatin1Char('*')) : m_text;
}
