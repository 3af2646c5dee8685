// Everything that differs from one installation to another. README.md explains each variable.

function required(name) {
  if (!process.env[name]) {
    console.error(`Set ${name}; see server/README.md.`);
    process.exit(2);
  }
  return process.env[name];
}

const smtpUrl = process.env.VIMO_SMTP_URL;

module.exports = {
  databaseUrl: required('VIMO_DATABASE_URL'),
  masterKey: required('VIMO_MASTER_KEY'),
  publicUrl: required('VIMO_PUBLIC_URL').replace(/\/+$/, ''),
  port: Number(process.env.VIMO_PORT || 1337),
  smtpUrl,
  mailFrom: smtpUrl && required('VIMO_MAIL_FROM'),
};
