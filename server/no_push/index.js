module.exports = class NoPush {
  getValidPushTypes() {
    return [];
  }
  send() {}
};
