/*
 * Signs users in and out and changes their accounts, keeping the stored session in step with the
 * backend. The backend is asked inside jobs given to `request` or `requestAsUser`; what they bring
 * back reaches `session_` only in the step given to `handOver`. That step first looks whether the
 * user has signed out or switched meanwhile, by `signOuts_` or by the token, so that a late answer
 * cannot undo it.
 */
#include "platform/cloud/cloud_client.h"
#include "platform/cloud/login_rules.h"

namespace platform {

using engine::AsyncTask;
using engine::Credential;

std::optional<engine::CloudUser> CloudClient::currentUser() {
    const Session session = session_.get();
    return session ? std::optional(session->user) : std::nullopt;
}

CloudClient::UserTask CloudClient::signUp(const std::string& email, const std::string& password) {
    return openSession([=, this] { return backend().signUp(newLogin(Credential::emailAndPassword(email, password))); });
}

CloudClient::UserTask CloudClient::signIn(const Credential& credential) {
    return openSession([=, this] { return backend().signIn(existingLogin(credential)); });
}

CloudClient::UserTask CloudClient::signInAnonymously() {
    // Nobody could ever get back into an anonymous account that a new one replaced.
    if (const auto user = currentUser(); user && user->isAnonymous())
        return UserTask::of(*user);
    return openSession([this] { return backend().signInAnonymously(); });
}

void CloudClient::signOut() {
    // Counts even without a session, since a sign-in may still be under way: it started at 0,
    // finds 1 here and gives its session up.
    ++signOuts_;
    if (const Session session = session_.get()) {
        revoke(*session);
        adopt(std::nullopt);
    }
}

AsyncTask CloudClient::sendPasswordReset(const std::string& email) {
    AsyncTask task;
    request(task, [=, this] {
        backend().sendPasswordReset(checkedAddress(email));
        task.complete();
    });
    return task;
}

CloudClient::UserTask CloudClient::link(const Credential& credential) {
    return changeAccount([=, this](CloudSession& session) {
        if (!session.user.isAnonymous())
            throw CloudFailure(engine::CloudError::alreadyLinked);
        const Login login = newLogin(credential);
        session.token = backend().link(session, login);
        session.user.email = login.email;
    });
}

CloudClient::UserTask CloudClient::updateDisplayName(const std::string& name) {
    return changeAccount([=, this](CloudSession& session) {
        // The backend goes first: if it throws, the new name is never adopted.
        backend().rename(session, name);
        session.user.displayName = name;
    });
}

AsyncTask CloudClient::deleteAccount() {
    AsyncTask task;
    requestAsUser(task, [=, this](const CloudSession& session) {
        backend().deleteAccount(session);
        // `forget` compares tokens, so whoever signed in meanwhile stays signed in.
        handOver([=, this] { forget(session); }, [task] { task.complete(); });
    });
    return task;
}

CloudClient::UserTask CloudClient::openSession(std::function<CloudSession()> open) {
    UserTask task;
    // The count is taken when the call is made, not when the job runs, so a sign-out while the job
    // still waits is noticed too.
    request(task, [this, task, open = std::move(open), signOutsBefore = signOuts_] {
        const CloudSession opened = open();
        const auto takeOver = [=, this] {
            if (signOuts_ != signOutsBefore) {
                revoke(opened);
                threads_.onWorker([task] { task.cancel(); });
                return;
            }
            if (const Session earlier = session_.get())
                revoke(*earlier);
            adopt(opened);
        };
        handOver(takeOver, [=] { task.complete(opened.user); });
    });
    return task;
}

CloudClient::UserTask CloudClient::changeAccount(std::function<void(CloudSession&)> change) {
    UserTask task;
    // The session is a copy, so a `change` that throws leaves the kept one as it was.
    requestAsUser(task, [this, task, change = std::move(change)](CloudSession session) {
        const std::string tokenBefore = session.token;
        change(session);
        changed_[tokenBefore] = session;
        const auto takeOver = [=, this] {
            // If `link` turned token A into B, B is adopted while A is still current, and revoked
            // once A is gone, as nothing else would end it. A rename keeps A, so there is no new
            // token to end.
            if (const Session current = session_.get(); current && current->token == tokenBefore)
                adopt(session);
            else if (session.token != tokenBefore)
                revoke(session);
        };
        handOver(takeOver, [=] { task.complete(session.user); });
    });
    return task;
}

void CloudClient::adopt(const Session& session) {
    // Stored before the signal, so that a listener calling `currentUser` gets the new state.
    session_.set(session);
    stateChanged.emit();
}

void CloudClient::forget(const CloudSession& session) {
    if (const Session current = session_.get(); current && current->token == session.token)
        adopt(std::nullopt);
}

void CloudClient::revoke(const CloudSession& session) {
    // Nobody waits for this: the token is gone from the device, and a server that is out of reach lets it expire.
    request({}, [=, this] {
        changed_.erase(session.token);
        backend().signOut(session);
    });
}

} // namespace platform
