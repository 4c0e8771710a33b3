#include "startup/FrmSplash.h"

#include "input/TouchStyle.h"
#include "startup/DownLoadControl.h"
#include "startup/SingleInstance.h"
#include "startup/StartupSequence.h"
#include "startup/TerminalContext.h"
#include "terminal/ExitCodes.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

FrmSplash::FrmSplash(TerminalContext& context, SingleInstance& instance, FirstScreen openFirstScreen)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_context(context),
      m_instance(instance), m_openFirstScreen(std::move(openFirstScreen)),
      m_dn(new DownLoadControl(m_downLoadAsker, this)),
      m_status(new QLabel(QStringLiteral("서버에 접속하는 중입니다..."), this))
{
    setObjectName(QStringLiteral("FrmSplash"));
    m_dn->setObjectName(QStringLiteral("DN"));
    setFixedSize(520, 260);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(32, 56, 100));
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);

    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(kProgramTitle, this);
    title->setFont(touchstyle::font(QStringLiteral("HY견고딕"), 26, true));
    title->setAlignment(Qt::AlignCenter);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 14));
    m_status->setAlignment(Qt::AlignCenter);
    layout->addStretch(1);
    layout->addWidget(title);
    layout->addWidget(m_status);
    layout->addStretch(1);
}

bool FrmSplash::load()
{
    if (!startup::refuseSecondCopy(m_instance.acquire(), m_context.notifier)) {
        m_exitCode = kExitAlreadyRunning;
        return false;
    }
    m_context.settings = startup::readSettings(m_context.programFolder, m_context.notifier);
    const auto showStep = [this](const QString& step) { m_status->setText(step); };
    switch (startup::checkVersion(m_context.settings.install, m_context.programFolder, *m_dn, m_processStarter,
                                  m_context.notifier, m_context.log, showStep)) {
    case VersionCheckResult::Current:
        break;
    case VersionCheckResult::UpdateStarted:
        m_exitCode = kExitUpdateStarted;
        return false;
    case VersionCheckResult::Failed:
        m_exitCode = kExitUpdateServerUnreachable;
        return false;
    }
    m_context.db = std::make_unique<Database>(m_context.settings.connection, m_context.notifier, m_context.log);
    QTimer::singleShot(1000, this, &FrmSplash::onTimerTick);
    return true;
}

void FrmSplash::onTimerTick()
{
    Database& db = *m_context.db;
    if (!startup::connect(db, m_context.notifier)) {
        QCoreApplication::exit(kExitNoConnection);
        return;
    }
    startup::syncClock(db, m_context.settings.install, m_context.log, m_context.clock);
    m_openFirstScreen(m_context);
    close();
}
