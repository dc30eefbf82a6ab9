// Host names as the WHATWG URL parser of Node.js gives them. One case per line: a JSON string,
// read with "https://" in front when it holds no "://". Answers the hostname as a JSON string,
// empty when the text does not parse.
const input = require('fs').readFileSync(0, 'utf8').split('\n');
if (input[input.length - 1] === '') input.pop();
const out = [];
for (const line of input) {
  const text = JSON.parse(line);
  let host = '';
  try {
    host = new URL(text.includes('://') ? text : 'https://' + text).hostname;
  } catch (e) {
    host = '';
  }
  out.push(JSON.stringify(host));
}
process.stdout.write(out.map((l) => l + '\n').join(''));
