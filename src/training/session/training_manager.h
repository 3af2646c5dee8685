#pragma once

#include "core/ui/hide_show_go.h"
#include "records/dashboard/test_training_dashboard_manager.h"
#include "training/session/circle_animation.h"
#include "training/session/countdowns.h"
#include "training/session/player_boundry.h"
#include "training/session/player_controller.h"
#include "training/session/task_manager.h"
#include "training/session/total_progress_scaler.h"
#include "training/session/well_done_manager.h"
#include "training/tasks/tasks_library.h"

namespace training {

/// Plays the task queue on the training screen, then shows and saves the results. Each task goes: its panel arrives
/// and is spoken; get ready; the clock arrives and runs down; the panel leaves; well done. Times are seconds.
class TrainingManager : public TrainingFlow {
public:
    static constexpr float noTotalYet = -1; ///< As `MasterManager::lastScore`.

    float slideTaskDelay = 0.3f;    ///< Before the run starts.
    float circleEnterDelay = 0.3f;  ///< Before the circle first slides in.
    float getReadyPause = 0.5f;     ///< After the voice.
    float wellDonePause = 2;        ///< After the compliment has arrived.
    float TaskAddedTimeForAnim = 8; ///< For each entry in the estimate: its get-ready and its slides.
    float easyTestRadius = circle_sizes::easy;
    float medTestRadius = circle_sizes::medium;
    float hardTestRadius = circle_sizes::hard;
    DifficultyTemplate EasyTemplate, MedTemplate, HardTemplate;
    engine::AudioClip wellDoneAudio, beep1, beep2;

    engine::Handle<SoundsLibrary> soundsLibrary;
    engine::Handle<TaskManager> taskManager;
    engine::Handle<TasksLibrary> tasksLibrary;
    engine::Handle<GetReady> getReady;
    engine::Handle<Timer> timer;
    engine::Handle<CircularTimer> circularTimer;
    engine::Handle<WellDoneManager> wellDoneManager;
    engine::Handle<TotalProgressScaler> ProgressTimer;
    engine::Handle<SoundMuteBtn> alarmButton;
    engine::Handle<SlideAnimation> BalanceCircle;
    engine::Handle<records::TestTrainingDashboardManager> testTrainingDashboardManager;
    engine::Handle<core::HideShowGO> hideShowTestRelatedObjects, hideShowTrainingRelatedObjects;
    engine::Handle<engine::Object> BtnSave, BtnExport, Btnstart, SkipBtn;
    engine::Handle<engine::Object> saveError; ///< Shown after a failed save, until one succeeds.
    engine::Handle<engine::Text> titleText, totalScoreText;

    void StartTasksTraining();
    void StartCustom();
    void StartTest();
    void Reset();
    void Replay();
    void showGameScreen();
    void showBalanceCircle() { BalanceCircle->AnimateIn(); }
    void setProgresTimerReady();
    void playPause(bool play) { ProgressTimer->PlayPauseTimer(play); }
    void backToMenu();

    void insertAnimationDone(std::string_view tag) override;
    void outAnimationDone(std::string_view tag) override;
    void getReadyNumber(int number) override;
    void getReadyDone() override;
    void timesUp() override;
    /// Ends the running task now; the time that was left counts as on target.
    void skipTest();
    static TaskVimo::circleMode randomOptionByTask(const TaskVimo& task);

    /// Stores the run once, all of it or nothing. With nobody signed in it goes to the login screen, and is finished
    /// when this screen is shown again.
    void save();
    void doneSaving();
    void doneSavingWithoutCongratsSave();
    void fireworks() {}

    void onStart() override;

private:
    static SlideAnimation& panel(std::string_view tag);
    static TaskList& queue();
    static bool comesBackFromLogin();

    void scheduleStart();
    void openRun();
    float estimateSeconds() const;

    void insertCurrentTask();
    void onTaskArrived();
    void startGetReady();
    void startClock();
    void wellDone();
    void nextTask();
    float radiusFor(TaskVimo::circleSize size) const;

    void congratsSave(bool in);
    bool handOverToGym();
    void showResults();
    void showDashboard();
    void sendToLogin();

    engine::Handle<engine::AudioSource> audioSource;
    engine::Handle<PlayerController> controler;
    engine::Handle<circleAnimation> innerCircleControl;
    float totalTasksTime = 0;
    float currentScore = 0;
    float totalScoreSum = 0;
    int scoredTasksDone = 0;
    bool taskArrived_ = false; ///< The task panel is also sent out when it is not in, and that ends no task.
    bool finished_ = false;
    bool saved_ = false;
};

} // namespace training
