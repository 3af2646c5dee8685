// Starts Parse Server with everything switched off that the app does not use.

const { randomBytes } = require('node:crypto');
const { NullCacheAdapter, ParseServer } = require('parse-server');
const documents = require('./documents');
const environment = require('./environment');
const mail = require('./mail');

const hour = 60 * 60;
const host = '127.0.0.1';
const mountPath = '/vimo';
const anybody = { '*': true };
const signedIn = { requiresAuthentication: true };

const users = {
  className: '_User',
  fields: { displayName: { type: 'String' } },
  // Each user's own access list narrows `signedIn` to that user.
  classLevelPermissions: {
    create: anybody,
    get: signedIn,
    update: signedIn,
    delete: signedIn,
    find: {},
    count: {},
    addField: {},
  },
};

ParseServer.startApp({
  appId: 'vimo',
  appName: 'ViMo',
  host,
  port: environment.port,
  mountPath,
  serverURL: `http://${host}:${environment.port}${mountPath}`,
  publicServerURL: environment.publicUrl,
  verifyServerUrl: false,
  databaseURI: environment.databaseUrl,

  masterKey: environment.masterKey,
  maintenanceKey: randomBytes(32).toString('hex'),
  routeAllowList: ['users', 'users/[A-Za-z0-9]+', 'login', 'logout', 'requestPasswordReset', 'functions/(write|read|list)'],
  allowClientClassCreation: false,
  enforcePrivateUsers: true,
  fileUpload: { enableForPublic: false, enableForAnonymousUser: false, enableForAuthenticatedUser: false },
  directAccess: false,
  // A cached session would outlive its sign-out or its account.
  cacheAdapter: new NullCacheAdapter(),

  enableAnonymousUsers: true,
  sessionLength: 365 * 24 * hour,
  extendSessionOnUse: true,
  accountLockout: { threshold: 10, duration: 5, unlockOnPasswordReset: true },
  passwordPolicy: { validatorPattern: /^.{6,}$/s, resetTokenValidityDuration: hour },
  emailAdapter: mail.adapter,
  middleware: mail.refuseResetsWithoutRelay,

  schema: { definitions: [users], afterMigration: documents.createTable },
  cloud: () => Object.entries(documents.functions).forEach(([name, body]) => Parse.Cloud.define(name, body)),

  // To standard output only, and never a function's arguments: they are a patient's data.
  logsFolder: null,
  logLevel: 'error',
  logLevels: { cloudFunctionError: 'silent', cloudFunctionSuccess: 'silent', signupUsernameTaken: 'silent' },
}).then(
  () => console.log(`ViMo's server listens on http://${host}:${environment.port}${mountPath}`),
  error => {
    console.error(`The server could not start: ${error.message}`);
    process.exit(1);
  }
);
