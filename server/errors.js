// Codes beside Parse Server's own. The app knows them too, in src/platform/cloud/server_connection.cpp.
module.exports = { forbidden: 9001, noSuchDocument: 9002, noMail: 9003 };
