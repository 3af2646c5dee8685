const nodemailer = require('nodemailer');
const { mailFrom, smtpUrl } = require('./environment');
const errors = require('./errors');

const relay = smtpUrl && nodemailer.createTransport(smtpUrl);

exports.adapter = {
  sendMail: ({ to, subject, text }) =>
    relay
      .sendMail({ from: mailFrom, to, subject, text })
      .catch(error => console.error(`A mail could not be sent: ${error.message}`)),
};

// Parse Server reports a password reset as sent without waiting for the mail, so the relay is tried first.
exports.refuseResetsWithoutRelay = async (request, response, next) => {
  if (/\/requestPasswordReset\/?$/i.test(request.path)) {
    const reachable = relay && (await relay.verify().catch(error => console.error(`Mail relay: ${error.message}`)));
    if (!reachable) {
      return response.status(503).json({ code: errors.noMail, error: 'No mail can be sent.' });
    }
  }
  next();
};
