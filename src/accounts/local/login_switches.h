#pragma once

#include "engine/scene/component.h"

namespace accounts {

/// Each of these three looks once, when it starts, at whether its object belongs on the screen.
class DestroyIfForceLogin : public engine::Component {
public:
    void onStart() override;
};

class DestroyIfNoCloud : public engine::Component {
public:
    void onStart() override;
};

class DestroyIfNotDeveloper : public engine::Component {
public:
    void onStart() override;
};

/// Says on its button's label whether a login is required.
class RequireUserLoginBtn : public engine::Component {
public:
    void SetBtnTxt();

    void onStart() override { SetBtnTxt(); }
};

/// The user-details screen. Both of its buttons lead to the menu, and it stores nothing.
class UserDetails : public engine::Component {
public:
    static void save();
    static void exit();
};

} // namespace accounts
