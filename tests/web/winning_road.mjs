// The winning road of frontends/headless/winning_road.h in picture_preview's steps ("." a key
// that types nothing, "~" a timed wait running out, anything else an answer and Enter), with
// the two animations the browser plays where the headless game skips them ("ANIMATION").
const keys = (count) => Array(count).fill('.');
const timePasses = (count) => Array(count).fill('~');

export const ANIMATION = 'ANIMATION';
/// An animation ended by a key as soon as it shows, where playing it out is not the point.
export const ANIMATION_SKIPPED = 'ANIMATION_SKIPPED';
export const toTheAirport = ['1', '2', '3', '2', '2', '3', '1', '.'];
export const toTheFlight = [...toTheAirport, '1', '4', '3', '.'];
export const toSwitzerland = [...toTheFlight, '3', '2', '.'];  // a quiet flight, no coffee
export const toTheLaunch = [
  ...toSwitzerland,
  ...['.', '.', 'NEIN', 'YES', '.', '1'],  // Switzerland, the ticket to China
  ...['1', '.', '.', '3', ...keys(4), ...keys(5), '1', '.', '.'],  // the second flight, Tao, the gun
];
export const theSweep = timePasses(50);
export const toTheClosingScreen = [
  ...toTheLaunch,
  ...theSweep,
  ...keys(6),  // the cruise, the UFO, the victory
  '6',  // Finland
  ...['2', '2', '.'],  // the sunscreen, the K-shop
  ANIMATION,
];
export const winningRoad = [ANIMATION, ...toTheClosingScreen, '.'];
/// The big bank instead of the village bank: the police car.
export const toThePoliceCar = [...toTheAirport, '1', '4', '1', '.'];
